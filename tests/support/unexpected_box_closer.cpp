// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/unexpected_box_closer.h"

#include "tests/support/box_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// As often as the answerer looks, so an unexpected box fails the test at once.
constexpr int kPollMilliseconds = 10;

} // namespace

UnexpectedBoxCloser::UnexpectedBoxCloser()
{
    QObject::connect(&poll_, &QTimer::timeout, &UnexpectedBoxCloser::closeOpenBox);
    poll_.start(kPollMilliseconds);
}

void UnexpectedBoxCloser::closeOpenBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || BoxAnswerer::anyWaiting()) {
        return;
    }
    const auto* box = qobject_cast<const QMessageBox*>(modal);
    ADD_FAILURE() << "A box opened that the test did not expect: \"" << modal->windowTitle().toStdString()
                  << "\" saying \"" << (box != nullptr ? box->text() : QString()).toStdString() << '"';
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}
