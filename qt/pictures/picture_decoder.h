// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

// One picture of the window and the room its holder gives it.
struct PictureRequest {
    std::string_view name;
    QSize room;
    // The densest screen decides, so the window is sharp wherever it opens.
    qreal devicePixelRatio;
};

// The window's pictures, decoded when a holder needs one, or ahead of that
// on a worker thread while the program is idle. Decoding is most of what
// start-up would cost otherwise, so nothing is decoded before it is asked
// for.
class PictureDecoder {
public:
    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    // Decodes these on one worker thread, in this order, after those it has
    // still to do. A picture taken before the worker reaches it is decoded
    // by the taker instead; one already ahead is not asked for twice.
    void decodeAhead(const std::vector<PictureRequest>& requests);

    // Hands a picture over to its holder: the worker's if it has decoded it
    // or is decoding it, otherwise decoded now. A null pixmap when the
    // program holds no such picture, so that the holder shows only its back
    // colour. Moving the image lets the pixmap take its pixels without a copy.
    QPixmap take(const PictureRequest& request);

private:
    enum class Stage { Queued, Decoding, Decoded };
    struct Ahead {
        Stage stage = Stage::Queued;
        QImage image;
    };

    void decodeQueued(const std::stop_token& stop);
    // Claims the picture from the worker: its image once decoded, or a null
    // image when the worker has not started it and never will.
    QImage claim(std::string_view name);

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<std::string_view, Ahead> ahead_;
    std::deque<PictureRequest> queue_;
    // The worker runs while the queue holds work; it ends when the queue is
    // empty and a later request starts another.
    bool working_ = false;
    // Last, so that it stops and joins before the rest goes.
    std::jthread worker_;
};
