#pragma once
// The map position of a place, or of one of its lieux-dits: one row of Geolocalisation without
// its identity. An empty lieu-dit stands for the place itself.

#include "platform/UnicodeString.h"

#include <cstdint>

struct SGeoChps {
    int32_t Lieu = 0;
    UnicodeString LieuDit;
    UnicodeString Adresse;  // the address found with the position, possibly empty
    double Latitude = 0;
    double Longitude = 0;
    // How the position was obtained; 7 is a position the user validated on the map.
    int32_t Status = 0;

    SGeoChps() = default;
    // The map components hand their positions over in single precision.
    SGeoChps(int32_t lieu, const UnicodeString& lieuDit, float latitude, float longitude, int32_t status,
             const UnicodeString& adresse)
        : Lieu(lieu), LieuDit(lieuDit), Adresse(adresse), Latitude(latitude), Longitude(longitude), Status(status)
    {
    }

    // One row per place and lieu-dit: the position does not take part.
    friend bool operator==(const SGeoChps& a, const SGeoChps& b) { return a.Lieu == b.Lieu && a.LieuDit == b.LieuDit; }
};
