#pragma once
#include <string>
#include <string_view>

#include "places/place.h"
#include "request/request.h"

namespace velor {

// Which of the entries --place stands for were given beside it, and so keep
// their own values.
struct PlaceOverrides {
    bool longitude = false;
    bool latitude = false;
    bool zone = false;
};

// What --place TEXT came to: the request's longitude, latitude and zone
// (a named zone, whose history then applies as with --zone) from the atlas
// place the text names, except those given beside it, and the place itself
// in request.atlas_place. Returns the problem, empty when the place was
// taken: "velor: --place 'TEXT': ..." and, one a line after it, the
// candidates (no line feed at the end). note: one line without a line feed
// when the name was taken over other places of it, else empty. option is
// the long name the messages give (girl-place for match's --girl-place).
std::string apply_place_option(std::string_view text, PlaceOverrides given,
                               HoroscopeRequest& request, std::string& note,
                               std::string_view option = "place");

// Sets the request's place from an atlas place: its coordinates, except
// those given, its zone unless given, and request.atlas_place. The problem
// with its zone name, or empty.
std::string set_request_place(const Place& place, PlaceOverrides given, HoroscopeRequest& request);

}  // namespace velor
