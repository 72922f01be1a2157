// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/decoded_pictures.h"

#include "qt/embedded_picture.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// An empty name or a file that is not present yields a null image. The density is set from the
// chosen file so that the picture draws at its logical size on a denser screen.
QImage decode(std::string_view name, qreal devicePixelRatio)
{
    const EmbeddedPictureFile file = embeddedPictureFile(name, devicePixelRatio);
    if (name.empty() || !QFile::exists(file.path)) {
        return {};
    }
    QImage picture(file.path);
    picture.setDevicePixelRatio(file.density);
    return picture;
}

} // namespace

DecodedPictures::DecodedPictures(const std::vector<std::string_view>& names)
{
    // The densest screen decides, so the window is sharp wherever it opens.
    const qreal devicePixelRatio = qGuiApp->devicePixelRatio();
    // Each slot is written by one worker only, because the atomic counter hands out every index
    // once; the workers need no lock.
    std::vector<QImage> decoded(names.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < names.size(); i = next++) {
            decoded[i] = decode(names[i], devicePixelRatio);
        }
    };
    // One worker per core, at least one and at most one per name. For example, with 8 cores and 3
    // names there are 3 workers: two helper threads plus this thread.
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, names.size());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < workers; ++i) {
        helpers.emplace_back(work);
    }
    work();
    // Clearing joins the jthreads, so every slot is decoded before the map is filled.
    helpers.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        images_.emplace(names[i], std::move(decoded[i]));
    }
}

// The image is moved out, so its entry stays in the map but keeps no pixels for a later take.
QPixmap DecodedPictures::take(std::string_view name)
{
    const auto found = images_.find(name);
    return found == images_.end() ? QPixmap{} : QPixmap::fromImage(std::move(found->second));
}
