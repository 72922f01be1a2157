// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// Answers every modal message box that opens while it lives, with its first
// button, as a player would, and writes down what each box showed. A test
// that expects a box says so by keeping one alive.
class BoxAnswerer : public QObject {
    Q_OBJECT

public:
    struct Box {
        QString title;
        QString text;
        int buttons;
    };

    explicit BoxAnswerer(std::function<void(const Box&)> onBox = {});
    ~BoxAnswerer() override;

    const std::vector<Box>& boxes() const { return boxes_; }
    // Whether some answerer is waiting for boxes now.
    static bool anyWaiting() { return alive_ > 0; }

private:
    void answerOpenBox();

    QTimer poll_;
    std::function<void(const Box&)> onBox_;
    std::vector<Box> boxes_;
    static inline int alive_ = 0;
};
