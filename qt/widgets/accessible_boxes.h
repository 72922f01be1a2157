// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What the drawn widget classes are to assistive technology: an image box is
// a button that its press action activates, a picture box a graphic, a shape
// a graphic or, with a reading, a progress bar with its value. Installed
// with QAccessible::installFactory; null for every other class.
QAccessibleInterface* accessibleBox(const QString& className, QObject* object);
