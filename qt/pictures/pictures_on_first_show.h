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
// gets its picture when it is shown, so that start-up decodes only what the
// first frame shows; the small ones can be given theirs ahead, while the
// program is idle, and keep them. A large one lets its picture go when it
// hides: the stage pictures take turns at one place, so holding all six
// would hold five that cannot show.
class PicturesOnFirstShow : public QObject {
    Q_OBJECT

public:
    struct Holder {
        QWidget* widget;
        PictureRequest request;
        std::function<void(QPixmap)> give;
        bool given = false;
        // A large picture decoded again ahead whenever it is let go, so that
        // showing it again costs no decoding.
        bool keptReady = false;
    };

    // Watches the holder's widget, to give it its picture when it shows.
    void add(Holder holder);
    // Gives their pictures to `root`, if it holds one, and to the holders
    // within it that show when it does.
    void giveWithin(const QWidget* root);
    // Keeps the large pictures of these holders ready, as giveWithin finds them.
    void keepReadyWithin(const QWidget* root);
    // Decodes, on a worker thread, the small pictures no holder has been given yet.
    void decodeAhead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Action>
    void forEachShownWithin(const QWidget* root, Action action);
    void give(Holder& holder);
    void letGo(Holder& holder);

    std::vector<Holder> holders_;
    PictureDecoder pictures_;
};
