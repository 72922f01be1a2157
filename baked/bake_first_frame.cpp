// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Writes the pixels of the pictures the first frame shows, for the program
// to carry: the window's background and the pictures of the controls shown
// as the window opens, each decoded and cut to its holder as the window
// would at one device pixel to the pixel.
//   bake_first_frame OUTPUT
#include "qt/pictures/baked_pictures.h"
#include "qt/pictures/embedded_picture.h"
#include "qt/qt_conversions.h"
#include "ui/window_description.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

struct FirstFramePicture {
    std::string_view name;
    QSize room;
};

bool shownAsTheWindowOpens(Control control)
{
    const ControlRow& row = controlRow(control);
    return row.visible && (row.container == control || shownAsTheWindowOpens(row.container));
}

std::vector<FirstFramePicture> firstFramePictures()
{
    const WindowSettings& window = windowSettings();
    std::vector<FirstFramePicture> pictures = {
        {window.picture, toQRect(clientRect(window)).size()}};
    for (const ControlLayout& row : windowLayout()) {
        if (!row.picture.empty() && shownAsTheWindowOpens(row.control)) {
            pictures.push_back({row.picture, toQRect(pixelRect(row.geometry)).size()});
        }
    }
    return pictures;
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
    for (const FirstFramePicture& picture : firstFramePictures()) {
        const QImage decoded = decodeEmbeddedPicture(picture.name, picture.room, 1.0);
        if (decoded.isNull()) {
            std::fprintf(stderr, "bake_first_frame: cannot decode %.*s\n", static_cast<int>(picture.name.size()),
                         picture.name.data());
            return 1;
        }
        appendBakedPicture(blob, picture.name, picture.room, decoded);
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    return out.open(QIODevice::WriteOnly) && out.write(blob) == blob.size() ? 0 : 1;
}
