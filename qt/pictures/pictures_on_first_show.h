// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/pictures/picture_decoder.h"

#include <QObject>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

// The window's picture holders and how each is given its picture. A holder
// gets its picture when it is first shown, so that start-up decodes only
// what the first frame shows; the others can be given theirs ahead, while
// the program is idle.
class PicturesOnFirstShow : public QObject {
public:
    struct Holder {
        QWidget* widget;
        PictureRequest request;
        std::function<void(QPixmap)> give;
        bool given = false;
    };

    // Watches the holder's widget, to give it its picture when it shows.
    void add(Holder holder);
    // Gives their pictures to `root`, if it holds one, and to the holders
    // within it that show when it does.
    void giveWithin(const QWidget* root);
    // Decodes, on a worker thread, the pictures no holder has been given yet.
    void decodeAhead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void give(Holder& holder);

    std::vector<Holder> holders_;
    PictureDecoder pictures_;
};
