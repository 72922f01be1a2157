// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/application_description.h"
#include "runtime/session/session.h"

// Builds the window on the page, runs its Load handler, shows it and returns:
// from then on the page's events reach the handlers through the session.
void browserFormsMain(const ApplicationDescription& application, const RuntimeDecorator& decorate = {});
