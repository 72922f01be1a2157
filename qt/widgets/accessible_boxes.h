// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What the drawn widget classes are to assistive technology: an image box and
// a command button are buttons that their press action presses, as Space
// does, while the pointer could press them; a picture box is a graphic, a
// shape a graphic or, with a reading, a progress bar with its value; the
// announcer a notification. A control covered at its centre is not showing.
// Installed with QAccessible::installFactory; null for every other class.
QAccessibleInterface* accessibleBox(const QString& className, QObject* object);
