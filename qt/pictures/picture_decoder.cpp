// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "qt/pictures/picture_decoder.h"

#include "qt/pictures/baked_pictures.h"
#include "qt/pictures/embedded_picture.h"

namespace {

// The baked pixels where the program carries them for this screen, else the
// picture decoded now.
QImage pictureNow(const PictureRequest& request)
{
    QImage image;
    if (request.devicePixelRatio <= 1.0) {
        image = bakedPicture(request.name, request.room);
    }
    return image.isNull() ? decodeEmbeddedPicture(request.name, request.room, request.devicePixelRatio) : image;
}

} // namespace

PictureDecoder::~PictureDecoder()
{
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

void PictureDecoder::decodeAhead(std::vector<PictureRequest> requests)
{
    if (worker_.joinable()) {
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        for (const PictureRequest& request : requests) {
            ahead_.try_emplace(request.name);
        }
    }
    worker_ =
        std::jthread([this, queue = std::move(requests)](const std::stop_token& stop) { decodeQueued(stop, queue); });
}

void PictureDecoder::decodeQueued(const std::stop_token& stop, const std::vector<PictureRequest>& requests)
{
    for (const PictureRequest& request : requests) {
        if (stop.stop_requested()) {
            return;
        }
        {
            const std::scoped_lock lock(mutex_);
            const auto found = ahead_.find(request.name);
            if (found == ahead_.end() || found->second.stage != Stage::Queued) {
                continue;
            }
            found->second.stage = Stage::Decoding;
        }
        QImage image = decodeEmbeddedPicture(request.name, request.room, request.devicePixelRatio);
        {
            const std::scoped_lock lock(mutex_);
            Ahead& ahead = ahead_.at(request.name);
            ahead.image = std::move(image);
            ahead.stage = Stage::Decoded;
        }
        decoded_.notify_all();
    }
}

QImage PictureDecoder::claim(std::string_view name)
{
    std::unique_lock lock(mutex_);
    const auto found = ahead_.find(name);
    if (found == ahead_.end()) {
        return {};
    }
    decoded_.wait(lock, [&] { return found->second.stage != Stage::Decoding; });
    QImage image = std::move(found->second.image);
    ahead_.erase(found);
    return image;
}

QPixmap PictureDecoder::take(const PictureRequest& request)
{
    QImage image = claim(request.name);
    if (image.isNull()) {
        image = pictureNow(request);
    }
    return QPixmap::fromImage(std::move(image));
}
