// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/application_description.h"

#include <functional>
#include <memory>

// Wraps the runtime that the handlers see; test pages put a runtime of their
// own in front of the real one to set the random source or fail a call.
using RuntimeDecorator = std::function<std::unique_ptr<FormsRuntime>(FormsRuntime& real)>;

// Builds the window on the page, runs its Load handler, shows it and returns:
// from then on the page's events reach the handlers through the session.
void browserFormsMain(const ApplicationDescription& application, const RuntimeDecorator& decorate = {});
