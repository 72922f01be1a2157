// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/application_description.h"

// The game as the forms runtime starts it.
ApplicationDescription miraCorteApplication();
