// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

// Closes every modal window that opens while no BoxAnswerer waits for one,
// and fails the running test with what the window showed. Nobody clicks in
// a window test, so such a box would otherwise hold the test until CTest's
// timeout.
class UnexpectedBoxCloser {
public:
    UnexpectedBoxCloser();

private:
    static void closeOpenBox();

    QTimer poll_;
};
