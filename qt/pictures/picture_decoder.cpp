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

void PictureDecoder::decodeAhead(const std::vector<PictureRequest>& requests)
{
    const std::scoped_lock lock(mutex_);
    for (const PictureRequest& request : requests) {
        if (ahead_.try_emplace(request.name).second) {
            queue_.push_back(request);
        }
    }
    if (working_ || queue_.empty()) {
        return;
    }
    // A worker that is not working has left its loop and needs the lock no more.
    if (worker_.joinable()) {
        worker_.join();
    }
    working_ = true;
    worker_ = std::jthread([this](const std::stop_token& stop) { decodeQueued(stop); });
}

void PictureDecoder::decodeQueued(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (!queue_.empty() && !stop.stop_requested()) {
        const PictureRequest request = queue_.front();
        queue_.pop_front();
        const auto found = ahead_.find(request.name);
        if (found == ahead_.end() || found->second.stage != Stage::Queued) {
            continue;
        }
        found->second.stage = Stage::Decoding;
        lock.unlock();
        QImage image = decodeEmbeddedPicture(request.name, request.room, request.devicePixelRatio);
        lock.lock();
        // A picture being decoded stays in the map: its taker waits for it.
        found->second.image = std::move(image);
        found->second.stage = Stage::Decoded;
        decoded_.notify_all();
    }
    working_ = false;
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
