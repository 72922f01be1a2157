// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/pictures/pictures_on_first_show.h"

#include <QEvent>

#include <algorithm>

void PicturesOnFirstShow::add(Holder holder)
{
    holder.widget->installEventFilter(this);
    holders_.push_back(std::move(holder));
}

void PicturesOnFirstShow::giveWithin(const QWidget* root)
{
    for (Holder& holder : holders_) {
        const bool showsWithRoot =
            holder.widget == root || (root->isAncestorOf(holder.widget) && holder.widget->isVisibleTo(root));
        if (showsWithRoot) {
            give(holder);
        }
    }
}

void PicturesOnFirstShow::decodeAhead()
{
    std::vector<PictureRequest> waiting;
    for (const Holder& holder : holders_) {
        if (!holder.given) {
            waiting.push_back(holder.request);
        }
    }
    pictures_.decodeAhead(std::move(waiting));
}

bool PicturesOnFirstShow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        const auto found = std::find_if(holders_.begin(), holders_.end(),
                                        [watched](const Holder& holder) { return holder.widget == watched; });
        if (found != holders_.end()) {
            give(*found);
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
