#!/usr/bin/python3
"""Draws the start picture of the splash, About and Weight & Balance windows: a sky gradient with a
runway in perspective and the program's name, 480 x 480 pixels (7200 twips), as data/CorvalenSplash.jpg.
The band at the top left stays light, because the version and tail-number labels stand there.
Needs Debian's python3-pil. Run from the repository root: /usr/bin/python3 tools/pictures/make_splash.py
"""
from PIL import Image, ImageDraw, ImageFont

SIZE = 480
OUT = "data/CorvalenSplash.jpg"


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    try:
        return ImageFont.truetype("/usr/share/fonts/truetype/dejavu/" + name, size)
    except OSError:
        return ImageFont.load_default()


def main():
    img = Image.new("RGB", (SIZE, SIZE))
    d = ImageDraw.Draw(img)
    # Sky: pale at the top, deeper blue towards the horizon.
    horizon = 300
    for y in range(horizon):
        t = y / horizon
        d.line([(0, y), (SIZE, y)], fill=(int(244 - 90 * t), int(240 - 60 * t), int(226 - 10 * t)))
    # Ground below the horizon.
    for y in range(horizon, SIZE):
        t = (y - horizon) / (SIZE - horizon)
        d.line([(0, y), (SIZE, y)], fill=(int(96 - 30 * t), int(118 - 30 * t), int(84 - 25 * t)))
    # A runway running to the horizon, with its centre line.
    d.polygon([(200, horizon), (280, horizon), (430, SIZE), (50, SIZE)], fill=(70, 70, 74))
    for k in range(8):
        y0 = horizon + 8 + k * 22
        y1 = y0 + 10
        w0 = 1 + (y0 - horizon) // 40
        w1 = 1 + (y1 - horizon) // 40
        d.polygon([(240 - w0, y0), (240 + w0, y0), (240 + w1, y1), (240 - w1, y1)], fill=(235, 235, 235))
    # The program's name in the sky.
    d.text((SIZE // 2, 200), "Q763", font=font(64), fill=(30, 50, 110), anchor="mm")
    d.text((SIZE // 2, 250), "Performance and Loading", font=font(20, False), fill=(30, 50, 110), anchor="mm")
    img.save(OUT, "JPEG", quality=88)


if __name__ == "__main__":
    main()
