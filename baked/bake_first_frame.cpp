// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Writes the pixels of the pictures the first frame shows, for the program
// to carry: the window's background and the pictures of the controls shown
// as the window opens, each decoded and cut to its holder as the window
// would at one device pixel to the pixel.
//   bake_first_frame OUTPUT
#include "qt/pictures/baked_pictures.h"
#include "qt/pictures/embedded_picture.h"
#include "ui/pixel_layout.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

bool shownAsTheWindowOpens(Control control)
{
    return showsOnScreen(control, [](Control c) { return controlRow(c).visible; });
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_first_frame OUTPUT\n");
        return 2;
    }
    const QCoreApplication application(argc, argv);
    QByteArray blob;
    for (const HeldPicture& held : heldPictures(windowSettings(), windowLayout())) {
        if (!shownAsTheWindowOpens(held.holder)) {
            continue;
        }
        const QSize room(held.room.width, held.room.height);
        const QImage decoded = decodeEmbeddedPicture(held.picture, room, 1.0);
        if (decoded.isNull()) {
            std::fprintf(stderr, "bake_first_frame: cannot decode %.*s\n", static_cast<int>(held.picture.size()),
                         held.picture.data());
            return 1;
        }
        appendBakedPicture(blob, held.picture, room, decoded);
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    return out.open(QIODevice::WriteOnly) && out.write(blob) == blob.size() ? 0 : 1;
}
