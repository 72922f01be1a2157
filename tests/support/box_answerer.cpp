// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/box_answerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Often enough that a test never waits long, rarely enough to cost nothing.
constexpr int kPollMilliseconds = 10;

} // namespace

BoxAnswerer::BoxAnswerer(std::function<void(const Box&)> onBox) : onBox_(std::move(onBox))
{
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
    poll_.start(kPollMilliseconds);
    ++alive_;
}

BoxAnswerer::~BoxAnswerer()
{
    --alive_;
}

void BoxAnswerer::answerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    const QList<QAbstractButton*> buttons = box->buttons();
    boxes_.push_back({box->windowTitle(), box->text(), static_cast<int>(buttons.size())});
    if (onBox_) {
        onBox_(boxes_.back());
    }
    buttons.front()->click();
}
