#pragma once

namespace velor {

// The place of the horoscope, in radians: east longitude and north latitude
// positive.
struct Observer {
    double longitude = 0.0;
    double latitude = 0.0;
};

}  // namespace velor
