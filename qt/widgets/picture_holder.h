// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

// A widget that draws one picture at the picture's own size from its
// top-left corner, cut off at its edges. The picture is given once the
// widget is built, so that it is decoded only when needed.
class PictureHolder : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setPicture(QPixmap picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // For a holder that draws more over its picture.
    void drawPicture(QPainter& painter) const;

private:
    QPixmap picture_;
};
