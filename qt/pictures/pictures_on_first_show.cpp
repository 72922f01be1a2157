// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/pictures/pictures_on_first_show.h"

#include <QEvent>

#include <algorithm>

namespace {

// From this many device pixels a picture is let go when its holder hides: a
// stage picture has 164,776 (2.6 MB at four bytes each at density 2), a hand
// or a lit title image at most 30,000.
constexpr qreal kLargePicturePixels = 100'000;

bool isLarge(const PicturesOnFirstShow::Holder& holder)
{
    const QSize room = holder.request.room;
    const qreal density = holder.request.devicePixelRatio;
    return room.width() * room.height() * density * density >= kLargePicturePixels;
}

} // namespace

void PicturesOnFirstShow::add(Holder holder)
{
    holder.widget->installEventFilter(this);
    holders_.push_back(std::move(holder));
}

template <typename Action>
void PicturesOnFirstShow::forEachShownWithin(const QWidget* root, Action action)
{
    for (Holder& holder : holders_) {
        if (holder.widget == root || (root->isAncestorOf(holder.widget) && holder.widget->isVisibleTo(root))) {
            action(holder);
        }
    }
}

void PicturesOnFirstShow::giveWithin(const QWidget* root)
{
    forEachShownWithin(root, [this](Holder& holder) { give(holder); });
}

void PicturesOnFirstShow::keepReadyWithin(const QWidget* root)
{
    forEachShownWithin(root, [](Holder& holder) { holder.keptReady = isLarge(holder); });
}

void PicturesOnFirstShow::decodeAhead()
{
    std::vector<PictureRequest> waiting;
    for (const Holder& holder : holders_) {
        if (!holder.given && !isLarge(holder)) {
            waiting.push_back(holder.request);
        }
    }
    pictures_.decodeAhead(waiting);
}

bool PicturesOnFirstShow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
        return false;
    }
    const auto found = std::find_if(holders_.begin(), holders_.end(),
                                    [watched](const Holder& holder) { return holder.widget == watched; });
    if (found != holders_.end()) {
        if (event->type() == QEvent::Show) {
            give(*found);
        } else if (!event->spontaneous() && found->widget->window()->isVisible()) {
            // Hidden by the game in a shown window; not by the desktop
            // minimising the window, nor by the window closing or going.
            letGo(*found);
        }
    }
    return false;
}

void PicturesOnFirstShow::give(Holder& holder)
{
    if (!holder.given) {
        holder.given = true;
        holder.give(pictures_.take(holder.request));
    }
}

void PicturesOnFirstShow::letGo(Holder& holder)
{
    if (!holder.given || !isLarge(holder)) {
        return;
    }
    holder.given = false;
    holder.give(QPixmap());
    if (holder.keptReady) {
        pictures_.decodeAhead({holder.request});
    }
}
