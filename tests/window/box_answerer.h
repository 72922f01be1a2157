// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// Answers every modal message box that opens while it lives, with its first
// button, as a player would, and writes down what each box showed.
class BoxAnswerer : public QObject {
    Q_OBJECT

public:
    struct Box {
        QString title;
        QString text;
        int buttons;
    };

    explicit BoxAnswerer(std::function<void(const Box&)> onBox = {});

    const std::vector<Box>& boxes() const { return boxes_; }

private:
    void answerOpenBox();

    QTimer poll_;
    std::function<void(const Box&)> onBox_;
    std::vector<Box> boxes_;
};
