#include "ustrel/systeme/Udisableform.h"

#include <gtest/gtest.h>

namespace {

struct TCasPixel {
    const char* nom;
    TDisableMethod methode;
    int pourcentage;
    RGBTRIPLE avant;  // blue, green, red
    RGBTRIPLE apres;
};

TEST(ChangerCouleursPixels, RecoloursByMethod)
{
    const TCasPixel cas[] = {
        {"grey: truncated mean", DmGrayscaleForm, 0, {31, 20, 10}, {20, 20, 20}},
        {"grey ignores the percentage", DmGrayscaleForm, 80, {255, 255, 254}, {254, 254, 254}},
        {"dark 50%: 127.5 goes to the even 128", DmDarkForm, 50, {255, 255, 255}, {128, 128, 128}},
        {"dark 50%: 0.5 goes to the even 0, 1.5 to 2", DmDarkForm, 50, {1, 3, 5}, {0, 2, 2}},
        {"dark beyond 100% is limited", DmDarkForm, 150, {200, 100, 0}, {255, 150, 0}},
        {"dark below 0% is limited", DmDarkForm, -20, {200, 100, 0}, {0, 0, 0}},
        {"light 100% leaves the pixel", DmLightForm, 100, {12, 34, 56}, {12, 34, 56}},
        {"light 0% is white", DmLightForm, 0, {12, 34, 56}, {255, 255, 255}},
        {"light 60% blends toward white", DmLightForm, 60, {0, 100, 200}, {102, 162, 222}},
        {"light 50% never wraps white to black", DmLightForm, 50, {255, 255, 255}, {255, 255, 255}},
    };
    for (const TCasPixel& c : cas) {
        SCOPED_TRACE(c.nom);
        RGBTRIPLE pixel = c.avant;
        ChangerCouleursPixels(pixel, c.methode, c.pourcentage);
        EXPECT_EQ(pixel.rgbtBlue, c.apres.rgbtBlue);
        EXPECT_EQ(pixel.rgbtGreen, c.apres.rgbtGreen);
        EXPECT_EQ(pixel.rgbtRed, c.apres.rgbtRed);
    }
}

}  // namespace
