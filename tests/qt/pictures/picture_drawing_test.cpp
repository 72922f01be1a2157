// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/support/named_case.h"
#include "tests/support/pointer.h"
#include "tests/support/window_driver.h"
#include "ui/pixel_layout.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using enum Control;

const QColor kPanelGreen(0, 128, 0);

// Where the match stands when the window is grabbed.
enum class Scene { Title, GameOpen, RockWon, ScissorsWon, PaperWon, Farewell };

// What shows where a holder's picture is transparent or ends. Nothing: the
// picture must cover the holder, since no colour on screen matches there.
enum class Behind { Nothing, PanelGreen, Background };

void offerHands(WindowDriver& window)
{
    window.playUntil([&] { return window.widget(gu0)->isEnabled(); });
}

void winWith(WindowDriver& window, Control button)
{
    offerHands(window);
    window.script().setRandom(0.0F);
    clickPointer(window.widget(button));
}

void reach(WindowDriver& window, Scene scene)
{
    if (scene == Scene::Title) {
        return;
    }
    window.startGame();
    switch (scene) {
    case Scene::RockWon:
        winWith(window, gu0);
        break;
    case Scene::ScissorsWon:
        winWith(window, ty2);
        break;
    case Scene::PaperWon:
        winWith(window, pa1);
        break;
    case Scene::Farewell:
        window.script().setRandom(0.0F);
        window.playUntil([&] { return window.currentLine() == QStringLiteral("また遊んでね！！"); });
        break;
    default:
        break;
    }
}

// The screens of high density draw the pictures from files with twice the
// pixels, dense/name@2x.ext; the others from the plain files.
int densityFor(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

// A holder's picture as drawn for `density`, one pixel to each of its own.
QImage pictureOf(Control holder, int density)
{
    const std::vector<HeldPicture> held = heldPictures(windowSettings(), windowLayout());
    const std::string_view name =
        std::find_if(held.begin(), held.end(), [holder](const HeldPicture& h) { return h.holder == holder; })->picture;
    QString file = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (density > 1) {
        file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
        file.prepend(QStringLiteral("dense/"));
    }
    QImage picture(QStringLiteral(":/pictures/") + file);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

bool isOpaque(const QImage& picture, QPoint point)
{
    return picture.valid(point) && picture.pixelColor(point).alpha() == 255;
}

QRect holderRect(const WindowDriver& window, Control holder)
{
    QWidget* form = window.widget(Form1);
    const QWidget* widget = window.widget(holder);
    return {widget == form ? QPoint() : widget->mapTo(form, QPoint()), widget->size()};
}

// The window as the player sees it, read in device pixels.
class Seen {
public:
    explicit Seen(const WindowDriver& window) : image_(window.widget(Form1)->grab().toImage()) {}

    qreal devicePixelRatio() const { return image_.devicePixelRatio(); }
    // The device pixels of a whole number of them to the pixel; 0 otherwise.
    int density() const
    {
        const qreal ratio = devicePixelRatio();
        return ratio == std::round(ratio) ? static_cast<int>(ratio) : 0;
    }
    // A rectangle of device-independent pixels in device pixels, its edges
    // rounded down.
    QRect inDevicePixels(QRect rect) const
    {
        const qreal ratio = devicePixelRatio();
        return {QPoint(static_cast<int>(rect.x() * ratio), static_cast<int>(rect.y() * ratio)),
                QSize(static_cast<int>(rect.width() * ratio), static_cast<int>(rect.height() * ratio))};
    }
    QColor at(QPoint devicePoint) const { return image_.pixelColor(devicePoint); }
    QImage copy(QRect deviceRect) const { return image_.copy(deviceRect).convertToFormat(QImage::Format_ARGB32); }

private:
    QImage image_;
};

// What lies behind a holder, in its own device pixels.
QImage behindHolder(Behind behind, QRect holder, int density)
{
    switch (behind) {
    case Behind::PanelGreen: {
        QImage green(holder.size(), QImage::Format_ARGB32);
        green.fill(kPanelGreen);
        return green;
    }
    case Behind::Background:
        return pictureOf(Form1, density).copy(holder).convertToFormat(QImage::Format_ARGB32);
    case Behind::Nothing:
        break;
    }
    QImage nothing(holder.size(), QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    return nothing;
}

// The holder as the rule draws it: the picture at its own size from the
// top-left corner, cut off at the holder's edges, over what lies behind.
QImage drawnByTheRule(const QImage& picture, QImage behind)
{
    for (int y = 0; y < behind.height(); ++y) {
        for (int x = 0; x < behind.width(); ++x) {
            if (isOpaque(picture, {x, y})) {
                behind.setPixelColor(x, y, picture.pixelColor(x, y));
            }
        }
    }
    return behind;
}

struct Differences {
    int count = 0;
    QString first;
};

// Compares `region` of the holder at `origin` with the expected drawing.
Differences differences(const Seen& seen, QPoint origin, const QImage& expected, QRect region)
{
    Differences found;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor shown = seen.at(origin + QPoint(x, y));
            const QColor wanted = expected.pixelColor(x, y);
            if (shown != wanted && found.count++ == 0) {
                found.first = QStringLiteral("(%1, %2) shows %3, expected %4")
                                  .arg(x)
                                  .arg(y)
                                  .arg(shown.name(QColor::HexArgb), wanted.name(QColor::HexArgb));
            }
        }
    }
    return found;
}

::testing::AssertionResult looksLike(const Seen& seen, QPoint origin, const QImage& expected, QRect region)
{
    const Differences found = differences(seen, origin, expected, region);
    if (found.count == 0) {
        return ::testing::AssertionSuccess() << "every pixel matches";
    }
    return ::testing::AssertionFailure() << found.count << " pixels differ; first " << found.first.toStdString();
}

// The picture's opaque pixels at `origin`, over what the screen shows there.
Differences pictureDifferences(const Seen& seen, QPoint origin, const QImage& picture)
{
    const QImage shown = seen.copy(QRect(origin, picture.size()));
    return differences(seen, origin, drawnByTheRule(picture, shown), picture.rect());
}

int opaquePixels(const QImage& picture)
{
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            opaque += isOpaque(picture, {x, y}) ? 1 : 0;
        }
    }
    return opaque;
}

// A holder grabbed in its scene, in device pixels on a screen of a whole
// number of them to the pixel.
struct GrabbedHolder {
    QRect rect;
    QImage picture;
    QImage behind;
    Seen seen;
};

GrabbedHolder grabHolder(WindowDriver& window, Scene scene, Control holder, Behind behind)
{
    reach(window, scene);
    EXPECT_TRUE(window.isShown(holder)) << controlName(holder);
    const Seen seen(window);
    EXPECT_GT(seen.density(), 0) << "a fractional device pixel ratio: " << seen.devicePixelRatio();
    const QRect rect = seen.inDevicePixels(holderRect(window, holder));
    const int density = densityFor(seen.devicePixelRatio());
    return {rect, pictureOf(holder, density), behindHolder(behind, rect, density), seen};
}

// Each test runs the window afresh.
template <typename Case>
class InWindowDriver : public ::testing::TestWithParam<Case> {
protected:
    WindowDriver window;
};

struct DrawingCase : NamedCase {
    Scene scene;
    Control holder;
    Behind behind;
    // In the holder's coordinates; empty for the whole holder.
    QRect region;
};

const std::vector<DrawingCase> kDrawings = {
    {"BackgroundTopLeft", Scene::Title, Form1, Behind::Nothing, {0, 0, 140, 250}},
    // Reaches the client area's last pixel, (639, 478).
    {"BackgroundBottomRight", Scene::Title, Form1, Behind::Nothing, {410, 380, 230, 99}},
    {"StartButton", Scene::Title, Image1, Behind::Background, {}},
    {"ExitButton", Scene::Title, Image3, Behind::Background, {}},
    {"FirstStagePicture", Scene::GameOpen, pic1, Behind::Nothing, {}},
    {"LastStagePicture", Scene::Farewell, pic6, Behind::Nothing, {}},
    {"PlayersRock", Scene::RockWon, picGu, Behind::PanelGreen, {}},
    {"PlayersScissors", Scene::ScissorsWon, picTyo, Behind::PanelGreen, {}},
    // The box's last row is the picture's row 107, not a row of a scaled picture.
    {"PlayersScissorsBottomRow", Scene::ScissorsWon, picTyo, Behind::PanelGreen, {0, 107, 111, 1}},
    {"PlayersPaper", Scene::PaperWon, picPa, Behind::PanelGreen, {}},
    {"OpponentsScissors", Scene::RockWon, picTyoteki, Behind::PanelGreen, {}},
    {"OpponentsPaper", Scene::ScissorsWon, picPateki, Behind::PanelGreen, {}},
    {"OpponentsRock", Scene::PaperWon, picGuteki, Behind::PanelGreen, {}},
};

using PictureDrawing = InWindowDriver<DrawingCase>;

TEST_P(PictureDrawing, OwnSizeFromTheTopLeftCutAtTheEdges)
{
    const DrawingCase& drawing = GetParam();
    const GrabbedHolder grabbed = grabHolder(window, drawing.scene, drawing.holder, drawing.behind);
    const QSize size = grabbed.rect.size();
    const int density = grabbed.seen.density();
    const QRect region = drawing.region.isEmpty()
        ? QRect(QPoint(), size)
        : QRect(drawing.region.topLeft() * density, drawing.region.size() * density);
    const QPoint origin = grabbed.rect.topLeft();

    EXPECT_TRUE(looksLike(grabbed.seen, origin, drawnByTheRule(grabbed.picture, grabbed.behind), region));
    if (grabbed.picture.size() != size) {
        const QImage scaled = drawnByTheRule(grabbed.picture.scaled(size), grabbed.behind);
        EXPECT_FALSE(looksLike(grabbed.seen, origin, scaled, region)) << "the picture is scaled to its holder";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHolder, PictureDrawing, ::testing::ValuesIn(kDrawings), kCaseName);

struct CornerCase : NamedCase {
    Scene scene;
    Control holder;
    Behind behind;
};

const std::vector<CornerCase> kCorners = {
    {"PlayersScissors", Scene::ScissorsWon, picTyo, Behind::PanelGreen},
    {"OpponentsRock", Scene::PaperWon, picGuteki, Behind::PanelGreen},
    {"StartButton", Scene::Title, Image1, Behind::Background},
    {"ExitButton", Scene::Title, Image3, Behind::Background},
};

// The corners of the part of the picture that the holder shows.
std::vector<QPoint> visibleCorners(QSize picture, QSize holder)
{
    const QSize shown = picture.boundedTo(holder);
    return {{0, 0}, {shown.width() - 1, 0}, {0, shown.height() - 1}, {shown.width() - 1, shown.height() - 1}};
}

using TransparentCorner = InWindowDriver<CornerCase>;

// Reads the transparency from the file, so that the check follows the art.
TEST_P(TransparentCorner, ShowsWhatLiesBehindTheHolder)
{
    const CornerCase& corner = GetParam();
    const GrabbedHolder grabbed = grabHolder(window, corner.scene, corner.holder, corner.behind);

    int transparent = 0;
    for (const QPoint point : visibleCorners(grabbed.picture.size(), grabbed.rect.size())) {
        if (!isOpaque(grabbed.picture, point)) {
            ++transparent;
            EXPECT_EQ(grabbed.seen.at(grabbed.rect.topLeft() + point), grabbed.behind.pixelColor(point))
                << point.x() << ", " << point.y();
        }
    }
    EXPECT_GT(transparent, 0) << "the art keeps no corner of the picture clear";
}

INSTANTIATE_TEST_SUITE_P(HandsAndTitleImages, TransparentCorner, ::testing::ValuesIn(kCorners), kCaseName);

struct SourceCase : NamedCase {
    Scene scene;
    Control holder;
    // In the holder's coordinates, clear of other controls; empty for the
    // whole holder.
    QRect region;
};

const std::vector<SourceCase> kSources = {
    {"Background", Scene::Title, Form1, {0, 0, 140, 250}},
    {"FirstStagePicture", Scene::GameOpen, pic1, {}},
    {"LastStagePicture", Scene::Farewell, pic6, {}},
};

// The mean difference of the colour channels of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The part of a picture of `density` that lies under `region`, scaled
// smoothly to `size` device pixels.
QImage partScaled(const QImage& picture, int density, QRect region, QSize size)
{
    const QRect part(region.topLeft() * density, region.size() * density);
    return picture.copy(part)
        .convertToFormat(QImage::Format_ARGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

using PictureSource = InWindowDriver<SourceCase>;

// At any device pixel ratio, fractional ones included, the holder shows the
// file drawn for the screen's density rather than the other file scaled.
TEST_P(PictureSource, FileOfTheScreensDensity)
{
    const SourceCase& source = GetParam();
    reach(window, source.scene);
    const Seen seen(window);
    const QRect holder = holderRect(window, source.holder);
    const QRect region = source.region.isEmpty() ? QRect(QPoint(), holder.size()) : source.region;
    const QRect device = seen.inDevicePixels(region.translated(holder.topLeft()));
    const QImage shown = seen.copy(device);
    const int density = densityFor(seen.devicePixelRatio());
    const int otherDensity = density == 1 ? 2 : 1;

    const double fromOwn =
        meanDifference(shown, partScaled(pictureOf(source.holder, density), density, region, device.size()));
    const double fromOther =
        meanDifference(shown, partScaled(pictureOf(source.holder, otherDensity), otherDensity, region, device.size()));
    EXPECT_LT(fromOwn, fromOther) << "ratio " << seen.devicePixelRatio() << ": the " << otherDensity
                                  << "x file fits better";
}

INSTANTIATE_TEST_SUITE_P(OpaquePictures, PictureSource, ::testing::ValuesIn(kSources), kCaseName);

// Where the picture shows unchanged on the button face, if anywhere: its
// opaque pixels, whatever the face shows through the transparent ones.
std::optional<QPoint> placeOnFace(const Seen& seen, QRect face, const QImage& picture)
{
    const QSize room = face.size() - picture.size();
    for (int dy = 0; dy <= room.height(); ++dy) {
        for (int dx = 0; dx <= room.width(); ++dx) {
            const QPoint place(dx, dy);
            if (pictureDifferences(seen, face.topLeft() + place, picture).count == 0) {
                return place;
            }
        }
    }
    return std::nullopt;
}

struct ButtonCase : NamedCase {
    Control button;
};

const std::vector<ButtonCase> kButtons = {{"Rock", gu0}, {"Scissors", ty2}, {"Paper", pa1}};

using HandButton = InWindowDriver<ButtonCase>;

// Offers the hands and finds where the button's picture shows on its face.
std::optional<QPoint> placeWhenOffered(WindowDriver& window, Control button)
{
    offerHands(window);
    EXPECT_TRUE(window.widget(button)->isEnabled()) << controlName(button);
    return placeOnFace(Seen(window), holderRect(window, button), pictureOf(button, 1));
}

TEST_P(HandButton, PictureCentredOnTheFace)
{
    const Control button = GetParam().button;
    window.startGame();

    const std::optional<QPoint> place = placeWhenOffered(window, button);

    ASSERT_TRUE(place.has_value()) << "the picture shows nowhere on the face unchanged";
    // An odd margin cannot split evenly; half a pixel either way is centred.
    const QSize margins = holderRect(window, button).size() - pictureOf(button, 1).size();
    EXPECT_LE(std::abs(2 * place->x() - margins.width()), 1) << place->x();
    EXPECT_LE(std::abs(2 * place->y() - margins.height()), 1) << place->y();
}

// The same picture in the platform's disabled look: most of its pixels change.
TEST_P(HandButton, DisabledRenderingChangesThePicture)
{
    const Control button = GetParam().button;
    window.startGame();
    ASSERT_FALSE(window.widget(button)->isEnabled());
    const Seen disabled(window);

    const std::optional<QPoint> place = placeWhenOffered(window, button);

    ASSERT_TRUE(place.has_value());
    const QImage picture = pictureOf(button, 1);
    const Differences changed = pictureDifferences(disabled, holderRect(window, button).topLeft() + *place, picture);
    EXPECT_GT(changed.count, opaquePixels(picture) / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryHand, HandButton, ::testing::ValuesIn(kButtons), kCaseName);

} // namespace
