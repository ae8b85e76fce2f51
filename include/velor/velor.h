#pragma once
// Every header of the VELOR libraries in one: velor::core (the computations)
// and velor::render (every output written from their records). A program
// that needs one topic may include its header alone ("almanac/sunrise.h");
// this one reaches them all. Link velor::render (which brings velor::core),
// or use pkg-config's velor.pc.

// velor::core

// arithmetic: angles, exact steps, turns, UTF-8
#include "base/angles.h"
#include "base/exact_arithmetic.h"
#include "base/turn_steps.h"
#include "base/utf8.h"

// calendars: Gregorian, Tamil, instants, sidereal time
#include "calendar/calendar_breakdown.h"
#include "calendar/calendar_types.h"
#include "calendar/gregorian.h"
#include "calendar/instant_seconds.h"
#include "calendar/sidereal_time.h"
#include "calendar/tamil.h"

// time zones and their history
#include "zones/posix_rule.h"
#include "zones/tzif_footer.h"
#include "zones/zone_abbreviations.h"
#include "zones/zone_choice.h"
#include "zones/zone_history.h"
#include "zones/zone_readings.h"

// the Sun, the Moon and the planets
#include "ephemeris/body_position.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/inner_perturbations.h"
#include "ephemeris/jovian_arguments.h"
#include "ephemeris/jovian_series.h"
#include "ephemeris/jupiter_perturbations.h"
#include "ephemeris/moon.h"
#include "ephemeris/moon_node.h"
#include "ephemeris/moon_series.h"
#include "ephemeris/nutation.h"
#include "ephemeris/planet_elements.h"
#include "ephemeris/planet_perturbations.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/saturn_perturbations.h"
#include "ephemeris/sun.h"

// the zodiac: ayanamsas, lagnam, thithi, the observer
#include "reckoning/ayanamsa.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/body_names.h"
#include "reckoning/lagnam.h"
#include "reckoning/observer.h"
#include "reckoning/sign_names.h"
#include "reckoning/tamil_names.h"
#include "reckoning/thithi.h"
#include "reckoning/zodiac_division.h"

// the horoscope record
#include "horoscope/horoscope.h"
#include "horoscope/motion.h"
#include "horoscope/node_model.h"

// the almanac: sunrise, limbs, the panchangam, Tamil dates
#include "almanac/apparent_sun.h"
#include "almanac/birth_panchang.h"
#include "almanac/instant.h"
#include "almanac/limb_names.h"
#include "almanac/limbs.h"
#include "almanac/panchangam.h"
#include "almanac/search.h"
#include "almanac/sunrise.h"
#include "almanac/tamil_almanac.h"

// the dasa systems and their periods
#include "dasa/dasa_at.h"
#include "dasa/dasa_lords.h"
#include "dasa/dasa_system.h"
#include "dasa/instants.h"
#include "dasa/vimshottari.h"

// the divisional charts
#include "vargas/varga.h"
#include "vargas/varga_table.h"

// entries as people give them, converted to the UT instant
#include "request/chart_request.h"
#include "request/dasa_request.h"
#include "request/entries.h"
#include "request/request.h"
#include "request/zone.h"

// places by name: the atlas the library carries (GeoNames, CC BY 4.0)
#include "places/atlas.h"
#include "places/closest_names.h"
#include "places/name_key.h"
#include "places/place.h"
#include "places/place_lookup.h"

// the calendar of a year: festivals, lunar months, day periods
#include "festivals/almanac_days.h"
#include "festivals/day_almanac.h"
#include "festivals/day_periods.h"
#include "festivals/festival_rules.h"
#include "festivals/limb_spans.h"
#include "festivals/lunar_month.h"
#include "festivals/moon_rise.h"

// marriage matching: poruthams, Ashtakoota, Chevvai dosham
#include "matching/birth_star.h"
#include "matching/chevvai.h"
#include "matching/match.h"
#include "matching/match_names.h"
#include "matching/match_reading.h"
#include "matching/match_table.h"
#include "matching/match_tables.h"
#include "matching/star_entry.h"

// velor::render

// the 60 x 80 page, the printer stream and the dasa table
#include "report/body_lines.h"
#include "report/cast.h"
#include "report/dasa_table.h"
#include "report/fixed_form.h"
#include "report/header.h"
#include "report/line_text.h"
#include "report/message_text.h"
#include "report/notice.h"
#include "report/page.h"
#include "report/page_lines.h"
#include "report/printer.h"
#include "report/report_formatters.h"
#include "report/report_page.h"
#include "report/request_cast.h"
#include "report/run.h"
#include "report/square_chart.h"

// SVG charts
#include "svg/chart_contents.h"
#include "svg/chart_square.h"
#include "svg/horoscope_svg.h"
#include "svg/match_svg.h"
#include "svg/north_chart.h"
#include "svg/request_svg.h"
#include "svg/south_chart.h"
#include "svg/square_text.h"
#include "svg/xml_text.h"

// JSON outputs
#include "json/almanac_output.h"
#include "json/calendar_json.h"
#include "json/chart_json.h"
#include "json/dasa_json.h"
#include "json/day_almanac_output.h"
#include "json/json.h"
#include "json/json_number.h"
#include "json/json_text.h"
#include "json/match_json.h"
#include "json/place_json.h"

// text outputs
#include "text/calendar_text.h"
#include "text/horoscope_table.h"
#include "text/match_text.h"

// iCalendar files
#include "ics/calendar_ics.h"
