# SPDX-FileCopyrightText: 2026 The MiraCorte developers
# SPDX-License-Identifier: MIT
"""A supersampled RGBA canvas: shapes are drawn large and shrunk once, which
gives smooth edges without an anti-aliasing rasteriser. Drawings are made in
the picture's own pixel units, so one drawing gives the picture at any pixel
density: at density 2 every unit is two pixels, for high-density screens."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFont

SCALE = 4  # supersampling factor; 4 is smooth enough and still quick


def bezier(p0, p1, p2, p3, steps=20):
    """Points of a cubic Bezier curve, both ends included."""
    points = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        points.append((
            u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
            u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
        ))
    return points


def path(start, *curves):
    """A chain of cubic curves: each curve is (control1, control2, end)."""
    points = [start]
    for c1, c2, end in curves:
        points += bezier(points[-1], c1, c2, end)[1:]
    return points


def ellipse_points(cx, cy, rx, ry, start=0.0, end=360.0, steps=48):
    """Points on an ellipse arc; angles in degrees, clockwise on screen."""
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]


def mirror(points, axis_x):
    """The points reflected about a vertical line, in reverse order."""
    return [(2 * axis_x - x, y) for x, y in reversed(points)]


class Transform:
    """Rotation about a centre, then scale and offset: lets one drawing of a
    hand serve several sizes and tilts."""

    def __init__(self, angle=0.0, centre=(0.0, 0.0), scale=1.0, offset=(0.0, 0.0)):
        self.cos = math.cos(math.radians(angle))
        self.sin = math.sin(math.radians(angle))
        self.centre = centre
        self.scale = scale
        self.offset = offset

    def __call__(self, point):
        x, y = point[0] - self.centre[0], point[1] - self.centre[1]
        rx = x * self.cos + y * self.sin
        ry = -x * self.sin + y * self.cos
        return (self.offset[0] + rx * self.scale, self.offset[1] + ry * self.scale)


class Canvas:
    """Drawing in picture units on an image SCALE times larger than the
    picture's pixels, which are `density` to the unit."""

    def __init__(self, width, height, fill=(0, 0, 0, 0), density=1):
        self.size = (width, height)
        self.density = density
        self.factor = SCALE * density
        self.image = Image.new("RGBA", (width * self.factor, height * self.factor), fill)
        self.transform = Transform()
        self._draw = ImageDraw.Draw(self.image)

    def _big(self, points):
        return [(x * self.factor, y * self.factor) for x, y in map(self.transform, points)]

    def _width(self, width):
        return max(1, round(width * self.factor * self.transform.scale))

    def shape(self, points, fill, outline=None, width=0.0):
        """A filled polygon with an optional outline centred on its edge."""
        big = self._big(points)
        if fill is not None:
            self._draw.polygon(big, fill=fill)
        if outline is not None and width > 0:
            self._stroke(big + big[:2], outline, self._width(width))

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=0.0):
        self.shape(ellipse_points(cx, cy, rx, ry, 0, 360, 72)[:-1], fill, outline, width)

    def line(self, points, colour, width):
        """An open polyline with round ends and joints."""
        self._stroke(self._big(points), colour, self._width(width))

    def _stroke(self, big, colour, width):
        self._draw.line(big, fill=colour, width=width, joint="curve")
        radius = width / 2
        for x, y in (big[0], big[-1]):
            self._draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill=colour)

    def rectangle(self, left, top, right, bottom, fill):
        f = self.factor
        self._draw.rectangle((left * f, top * f, right * f - 1, bottom * f - 1), fill=fill)

    def layer(self):
        """An empty canvas of the same size and transform, for clipped work."""
        other = Canvas(*self.size, density=self.density)
        other.transform = self.transform
        return other

    def mask(self):
        return self.image.getchannel("A")

    def paste(self, other, clip=None, opacity=1.0):
        """Composites another canvas on this one, optionally only where the
        clip mask (a canvas) is opaque, and optionally see-through."""
        top = other.image.copy()
        alpha = top.getchannel("A")
        if clip is not None:
            alpha = ImageChops.multiply(alpha, clip.mask())
        if opacity < 1.0:
            alpha = alpha.point(lambda value: round(value * opacity))
        top.putalpha(alpha)
        self.image.alpha_composite(top)

    def text(self, centre, text, font_file, pixels, fill, outline, stroke):
        """Text `pixels` units high centred on a point, with a surrounding
        outline."""
        font = ImageFont.truetype(font_file, round(pixels * self.factor))
        x, y = centre[0] * self.factor, centre[1] * self.factor
        self._draw.text((x, y), text, font=font, fill=outline, anchor="mm",
                        stroke_width=round(stroke * self.factor), stroke_fill=outline)
        self._draw.text((x, y), text, font=font, fill=fill, anchor="mm",
                        stroke_width=self.factor // 2, stroke_fill=fill)

    def pixel_size(self):
        return (self.size[0] * self.density, self.size[1] * self.density)

    def result(self):
        """The finished picture at its real pixel size."""
        return self.image.resize(self.pixel_size(), Image.LANCZOS)
