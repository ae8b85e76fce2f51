#include "festivals/almanac_days.h"

#include <algorithm>
#include <optional>

#include "almanac/instant.h"
#include "calendar/gregorian.h"
#include "festivals/day_periods.h"
#include "festivals/festival_rules.h"
#include "festivals/limb_spans.h"
#include "festivals/moon_rise.h"

namespace velor {
namespace {

constexpr std::int64_t day_seconds = 86400;
constexpr int pournami_rule = 20;
constexpr int ekadasi_rule = 21;

// The day number of a civil date (DayTime's day of its noon).
std::int32_t day_number(CalendarTime date) {
    date.hour = 12;
    date.minute = 0;
    date.second = 0;
    return date_to_day_time(date).day;
}

// A date's sun and the spans the run's lists are read over.
struct Sky {
    CalendarTime date{};
    bool known = false;  // solar and the span filled in
    SolarDay solar{};
    std::int64_t span_start = 0;
    std::int64_t span_end = 0;
    std::optional<std::optional<std::int64_t>> moonrise;  // found when first asked
};

// A date's sun and the span its limbs and moonrise are read over: sunrise
// to the next sunrise, or local midnight to midnight.
void fill_sky(Sky& d, const SolarDay& solar, const AlmanacPlace& where) {
    const std::int64_t midnight = local_midnight(d.date, where.zone_minutes);
    d.solar = solar;
    d.span_start = solar.sunrise ? *solar.sunrise : midnight;
    d.span_end = solar.sunrise && solar.next_sunrise ? *solar.next_sunrise : midnight + day_seconds;
    d.known = true;
}

// The dates of a run and the lists shared by all of them: dates[0] is the
// day before the first date worked on, dates.back() the day after the last.
struct Run {
    AlmanacPlace where;
    std::int32_t first_day = 0;  // day number of dates[0]
    std::vector<Sky> dates;
    std::vector<TamilAlmanacDate> tamil;  // one per date
    std::vector<LimbSpan> thithis, nakshatras;
    std::vector<Lunation> lunations;
    std::vector<std::vector<int>> festivals;  // per date, rule indices

    // Date i with its sun: found here for a date not yet worked out.
    Sky& sky(int i) {
        Sky& d = dates[static_cast<std::size_t>(i)];
        if (!d.known) fill_sky(d, solar_day(d.date, where.zone_minutes, where.place, where.sunrise), where);
        return d;
    }

    int index_at(std::int64_t s) const {
        return day_number(local_date_at(s, where.zone_minutes)) - first_day;
    }
    bool inside(int i) const { return i >= 0 && i < static_cast<int>(dates.size()); }
};

// The deciding moment of date i as a span (an instant s as [s, s + 1)).
std::optional<TimeSpan> moment_of(Run& run, int i, DecidingMoment moment) {
    Sky& d = run.sky(i);
    if (moment == DecidingMoment::moonrise) {
        if (!d.moonrise) d.moonrise = first_moonrise(d.span_start, d.span_end, run.where.place);
        if (!*d.moonrise) return std::nullopt;
        return TimeSpan{**d.moonrise, **d.moonrise + 1};
    }
    const SolarDay& s = d.solar;
    if (!s.sunrise || !s.sunset || !s.next_sunrise) return std::nullopt;
    const std::int64_t sr = *s.sunrise, ss = *s.sunset, nsr = *s.next_sunrise;
    const auto at = [](std::int64_t x) { return TimeSpan{x, x + 1}; };
    switch (moment) {
        case DecidingMoment::sunrise: return at(sr);
        case DecidingMoment::midday: return at(fraction_of_span(sr, ss, 1, 2));
        case DecidingMoment::madhyahna:
            return TimeSpan{fraction_of_span(sr, ss, 2, 5), fraction_of_span(sr, ss, 3, 5)};
        case DecidingMoment::sunset: return at(ss);
        case DecidingMoment::evening: return at(fraction_of_span(ss, nsr, 1, 5));
        case DecidingMoment::nishita: return at(fraction_of_span(ss, nsr, 1, 2));
        case DecidingMoment::arunodaya: {
            if (i == 0) return std::nullopt;
            const SolarDay& before = run.sky(i - 1).solar;
            if (!before.sunset || *before.sunset >= sr) return std::nullopt;
            return at(sr - (fraction_of_span(*before.sunset, sr, 2, 15) - *before.sunset));
        }
        case DecidingMoment::moonrise: break;
    }
    return std::nullopt;
}

// The date (index) an occurrence of a limb is kept on: the date at whose
// moment it prevails (of two, the earlier or the later by the tie-break);
// where it prevails at none, the date whose moment comes just before it
// begins, or at nishita the first date whose moment comes after it ends.
// Whether every moment of date i lies from its local midnight to the one
// two days on (the sunrise is in the civil day, the sunset within a day
// after it, the next sunrise in the next civil day, the moonrise in the
// day's span), and only where a moment follows the limb is it of no
// account: all but arunodaya (before the sunrise) and nishita (which falls
// back on the date after).
bool decided_within_two_days(DecidingMoment moment) {
    return moment != DecidingMoment::arunodaya && moment != DecidingMoment::nishita;
}

// decide for those moments, seeking a date's moment only where it may
// change the answer. The dates' spans begin and end later date by date: a
// date whose moments begin at or after the limb's end can only have them
// after the limb, which decides nothing, and one whose moments end by the
// limb's start can only be a date whose moment precedes it, which counts
// only when no later date has one. Midnights bound a date's moments before
// its sun is sought; at moonrise the sun's span, before its moonrise.
std::optional<int> decide_within(Run& run, const LimbSpan& span, DecidingMoment moment, int low,
                                 int high, TieBreak tie) {
    std::optional<int> first_hit, last_hit, before;
    int last_wholly_before = low - 1;
    for (int i = low; i <= high; ++i) {
        const std::int64_t midnight =
            local_midnight(run.dates[static_cast<std::size_t>(i)].date, run.where.zone_minutes);
        if (midnight >= span.end) break;
        if (midnight + 2 * day_seconds <= span.start) {
            last_wholly_before = i;
            continue;
        }
        if (moment == DecidingMoment::moonrise) {
            const Sky& d = run.sky(i);
            if (d.span_start >= span.end) break;
            if (d.span_end <= span.start) {
                last_wholly_before = i;
                continue;
            }
        }
        const std::optional<TimeSpan> m = moment_of(run, i, moment);
        if (!m) continue;
        if (m->start < span.end && m->end > span.start) {
            if (!first_hit) first_hit = i;
            last_hit = i;
        } else if (m->start < span.start) {
            before = i;
        }
    }
    if (first_hit) return tie == TieBreak::later ? last_hit : first_hit;
    if (before) return before;
    for (int i = last_wholly_before; i >= low; --i)
        if (moment_of(run, i, moment)) return i;
    return std::nullopt;
}

std::optional<int> decide(Run& run, const LimbSpan& span, DecidingMoment moment, TieBreak tie) {
    const int low = std::max(0, run.index_at(span.start) - 2);
    const int high = std::min(static_cast<int>(run.dates.size()) - 1, run.index_at(span.end) + 1);
    if (decided_within_two_days(moment)) return decide_within(run, span, moment, low, high, tie);
    std::optional<int> first_hit, last_hit, before, after;
    for (int i = low; i <= high; ++i) {
        const std::optional<TimeSpan> m = moment_of(run, i, moment);
        if (!m) continue;
        if (m->start < span.end && m->end > span.start) {
            if (!first_hit) first_hit = i;
            last_hit = i;
        } else if (m->start < span.start) {
            before = i;
        } else if (!after) {
            after = i;
        }
    }
    if (first_hit) return tie == TieBreak::later ? last_hit : first_hit;
    return moment == DecidingMoment::nishita ? after : before;
}

const Lunation* lunation_at(const Run& run, std::int64_t s) {
    for (const Lunation& l : run.lunations)
        if (l.start <= s && s < l.end) return &l;
    return nullptr;
}

void keep(Run& run, std::optional<int> i, int rule) {
    if (i && run.inside(*i)) run.festivals[static_cast<std::size_t>(*i)].push_back(rule);
}

// The thithi festivals: every occurrence, in its lunation.
void thithi_festivals(Run& run) {
    for (const LimbSpan& span : run.thithis) {
        const Lunation* l = lunation_at(run, span.start + (span.end - span.start) / 2);
        if (l == nullptr) continue;
        const bool nija_magha = l->number == 11 && !l->adhika;
        for (int r = 0; r < festival_count; ++r) {
            const FestivalRule& rule = festival_rules[static_cast<std::size_t>(r)];
            if (rule.kind != FestivalKind::thithi || rule.limb != span.number) continue;
            if (rule.month != 0 && (l->number != rule.month || l->adhika)) continue;
            if (r == masa_sivarathri_rule && nija_magha) continue;
            keep(run, decide(run, span, rule.moment, rule.tie), r);
        }
    }
}

// The dates (indices) a rule was kept on.
std::vector<int> dates_of(const Run& run, int rule) {
    std::vector<int> found;
    for (std::size_t i = 0; i < run.festivals.size(); ++i) {
        const std::vector<int>& f = run.festivals[i];
        if (std::find(f.begin(), f.end(), rule) != f.end()) found.push_back(static_cast<int>(i));
    }
    return found;
}

// The star festivals: every occurrence, or in a Tamil month the occurrence
// whose date is in the month and nearest (in days) one of the month's
// Pournami days (any Pournami day when the month has none), the later at
// equal distance.
// Without the month's ones (`monthly` false) where no date they could keep
// on is read.
void star_festivals(Run& run, bool monthly = true) {
    const std::vector<int> pournamis = dates_of(run, pournami_rule);
    for (int r = 0; r < festival_count; ++r) {
        const FestivalRule& rule = festival_rules[static_cast<std::size_t>(r)];
        if (rule.kind != FestivalKind::nakshatra || (!monthly && rule.month != 0)) continue;
        std::vector<int> candidates;
        for (const LimbSpan& span : run.nakshatras) {
            if (span.number != rule.limb) continue;
            const std::optional<int> i = decide(run, span, rule.moment, rule.tie);
            if (!i) continue;
            if (rule.month == 0) {
                keep(run, i, r);
            } else if (run.tamil[static_cast<std::size_t>(*i)].month == rule.month) {
                candidates.push_back(*i);
            }
        }
        // Candidates of one month instance share its first day.
        for (std::size_t a = 0; a < candidates.size();) {
            const CalendarTime start = run.tamil[static_cast<std::size_t>(candidates[a])].month_start;
            std::size_t b = a;
            while (b < candidates.size() &&
                   run.tamil[static_cast<std::size_t>(candidates[b])].month_start == start)
                ++b;
            std::vector<int> in_month;
            for (int p : pournamis)
                if (run.tamil[static_cast<std::size_t>(p)].month_start == start) in_month.push_back(p);
            const std::vector<int>& near = in_month.empty() ? pournamis : in_month;
            int best = candidates[a];
            int best_gap = 1 << 30;
            for (std::size_t c = a; c < b; ++c) {
                for (int p : near) {
                    const int gap = std::abs(candidates[c] - p);
                    if (gap <= best_gap) {
                        best_gap = gap;
                        best = candidates[c];
                    }
                }
            }
            keep(run, best, r);
            a = b;
        }
    }
}

// The solar dates, and the festivals that follow another's dates.
void solar_and_derived_festivals(Run& run) {
    for (int r = 0; r < festival_count; ++r) {
        const FestivalRule& rule = festival_rules[static_cast<std::size_t>(r)];
        if (rule.kind == FestivalKind::solar_day) {
            for (std::size_t i = 0; i + 1 < run.tamil.size(); ++i) {
                const TamilAlmanacDate& t = rule.limb == 0 ? run.tamil[i + 1] : run.tamil[i];
                if (t.month == rule.month && t.day == std::max(rule.limb, 1))
                    keep(run, static_cast<int>(i), r);
            }
        } else if (rule.kind == FestivalKind::same_as || rule.kind == FestivalKind::in_solar_month) {
            for (int i : dates_of(run, rule.limb)) {
                if (rule.kind == FestivalKind::same_as ||
                    run.tamil[static_cast<std::size_t>(i)].month == rule.month)
                    keep(run, i, r);
            }
        }
    }
}

// The Tamil dates of the run's dates: tamil_almanac_date on the first date
// and on each month's first day, counted on between them.
void tamil_dates(Run& run) {
    const TamilAlmanacPlace place{run.where.zone_minutes, run.where.place, run.where.ayanamsa,
                                  run.where.sunrise};
    TamilAlmanacDate current = tamil_almanac_date(run.dates.front().date, place);
    // The next sign's entry lies within 32 days of this one's (the Sun moves
    // at least 0.95 degree a day), the one after it beyond.
    const auto next_start = [&](const TamilAlmanacDate& t) {
        const std::int64_t next =
            sankranti_before(t.month % 12, t.sankranti + 32 * day_seconds, run.where.ayanamsa);
        return day_number(month_start_date(next, place));
    };
    std::int32_t next = next_start(current);
    for (std::size_t i = 0; i < run.dates.size(); ++i) {
        const CalendarTime date = run.dates[i].date;
        if (i > 0) {
            if (day_number(date) >= next) {
                current = tamil_almanac_date(date, place);
                next = next_start(current);
            } else {
                current.day += 1;
            }
        }
        run.tamil.push_back(current);
    }
}

// The dates of a run for the dates asked for, without their sun: three
// days either side decide the limbs near the ends; a star festival of the
// Tamil months at the ends needs those months whole. With their Tamil
// dates.
Run run_of(CalendarTime first, int count, const AlmanacPlace& where) {
    Run run;
    run.where = where;
    const TamilAlmanacPlace place{where.zone_minutes, where.place, where.ayanamsa, where.sunrise};
    const CalendarTime last = date_after(first, count - 1);
    std::int32_t from = day_number(first) - 3;
    std::int32_t to = day_number(last) + 3;
    for (const CalendarTime end : {first, last}) {
        const TamilAlmanacDate t = tamil_almanac_date(end, place);
        bool star_month = false;
        for (const FestivalRule& rule : festival_rules)
            star_month = star_month || (rule.kind == FestivalKind::nakshatra && rule.month == t.month);
        if (!star_month) continue;
        from = std::min(from, day_number(t.month_start) - 2);
        to = std::max(to, day_number(t.month_start) + 34);
    }
    run.first_day = from - 1;
    const CalendarTime first_date = date_after(first, run.first_day - day_number(first));
    for (std::int32_t d = run.first_day; d <= to + 1; ++d) {
        Sky sky;
        sky.date = date_after(first_date, d - run.first_day);
        run.dates.push_back(sky);
    }
    tamil_dates(run);
    return run;
}

// The sun of dates low to high (indices), found as one run of dates.
void fill_skies(Run& run, int low, int high) {
    low = std::max(low, 0);
    high = std::min(high, static_cast<int>(run.dates.size()) - 1);
    if (high < low) return;
    const std::vector<SolarDay> suns =
        solar_days(run.dates[static_cast<std::size_t>(low)].date, high - low + 1,
                   run.where.zone_minutes, run.where.place, run.where.sunrise);
    for (int i = low; i <= high; ++i)
        fill_sky(run.dates[static_cast<std::size_t>(i)], suns[static_cast<std::size_t>(i - low)],
                 run.where);
}

void all_festivals(Run& run, bool monthly_stars = true) {
    run.festivals.assign(run.dates.size(), {});
    thithi_festivals(run);
    star_festivals(run, monthly_stars);
    solar_and_derived_festivals(run);
}

AlmanacDay day_of_run(Run& run, int i) {
    const Sky& sky = run.sky(i);
    AlmanacDay day;
    day.date = sky.date;
    day.solar = sky.solar;
    day.span_start = sky.span_start;
    day.tamil = run.tamil[static_cast<std::size_t>(i)];
    const LimbSpan* t = limb_span_at(run.thithis, sky.span_start);
    const LimbSpan* n = limb_span_at(run.nakshatras, sky.span_start);
    day.thithi = t ? t->number : 1;
    day.nakshatra = n ? n->number : 1;
    if (const Lunation* l = lunation_at(run, sky.span_start)) day.lunar = lunar_month_of(*l, day.thithi);
    day.festivals = run.festivals[static_cast<std::size_t>(i)];
    std::sort(day.festivals.begin(), day.festivals.end());
    day.festivals.erase(std::unique(day.festivals.begin(), day.festivals.end()), day.festivals.end());
    return day;
}

// The spans of a list that may be kept on date i: decide looks from two
// dates before a span's first to the one after its last.
std::vector<LimbSpan> spans_deciding(const Run& run, const std::vector<LimbSpan>& spans, int i) {
    std::vector<LimbSpan> kept;
    for (const LimbSpan& span : spans)
        if (run.index_at(span.start) - 2 <= i && i <= run.index_at(span.end) + 1) kept.push_back(span);
    return kept;
}

// Whether date i is among the dates a Tamil month's star festival chooses
// from (the rule of its own month), which needs the month's every
// occurrence and Pournami day to settle.
bool star_candidate(Run& run, int i) {
    const int month = run.tamil[static_cast<std::size_t>(i)].month;
    for (const FestivalRule& rule : festival_rules) {
        if (rule.kind != FestivalKind::nakshatra || rule.month != month) continue;
        for (const LimbSpan& span : run.nakshatras)
            if (span.number == rule.limb && decide(run, span, rule.moment, rule.tie) == i) return true;
    }
    return false;
}

// The suns of the dates the run's spans are decided over where a festival
// may be kept by them (arunodaya reads the date before): a thithi of a
// festival of its lunation (or of every one), a nakshatra of a festival of
// every month or of the Tamil month `month`. Each stretch of dates is found
// as one run of dates.
void fill_skies_deciding(Run& run, int month) {
    std::vector<std::pair<int, int>> ranges;
    const auto widen = [&](const LimbSpan& span, DecidingMoment moment) {
        // The dates decide seeks a moment of: see decide_within.
        const int first = run.index_at(span.start);
        const int last = run.index_at(span.end);
        const bool within = decided_within_two_days(moment);
        ranges.emplace_back(within ? first - 1 : first - 3, within ? last : last + 1);
    };
    for (const LimbSpan& span : run.thithis) {
        const Lunation* l = lunation_at(run, span.start + (span.end - span.start) / 2);
        for (const FestivalRule& rule : festival_rules) {
            if (rule.kind == FestivalKind::thithi && rule.limb == span.number && l != nullptr &&
                (rule.month == 0 || (rule.month == l->number && !l->adhika)))
                widen(span, rule.moment);
        }
    }
    for (const LimbSpan& span : run.nakshatras) {
        for (const FestivalRule& rule : festival_rules) {
            if (rule.kind == FestivalKind::nakshatra && rule.limb == span.number &&
                (rule.month == 0 || rule.month == month))
                widen(span, rule.moment);
        }
    }
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t k = 0; k < ranges.size();) {
        int low = ranges[k].first, high = ranges[k].second;
        for (++k; k < ranges.size() && ranges[k].first <= high + 1; ++k)
            high = std::max(high, ranges[k].second);
        fill_skies(run, low, high);
    }
}

// Spans of two lists in time order, each once.
std::vector<LimbSpan> merged(std::vector<LimbSpan> a, const std::vector<LimbSpan>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(), [](const LimbSpan& x, const LimbSpan& y) { return x.start < y.start; });
    a.erase(std::unique(a.begin(), a.end(),
                        [](const LimbSpan& x, const LimbSpan& y) { return x.start == y.start; }),
            a.end());
    return a;
}

// Date i of a run whose limbs are those that may be kept on it, where it is
// among the dates a star festival of its Tamil month chooses from: that
// choice reads every occurrence of the festival's nakshatra in the run and
// every Pournami day (the run's thithi 15 occurrences), which are added from
// limb_occurrences over the run's whole reach, with the lunations there, as
// almanac_days lists them.
AlmanacDay star_candidate_day(Run& run, int i, int month) {
    const AlmanacPlace& where = run.where;
    const std::int64_t span_from = run.sky(0).span_start - day_seconds;
    const std::int64_t span_to =
        run.sky(static_cast<int>(run.dates.size()) - 1).span_end + day_seconds;
    run.thithis = merged(run.thithis, limb_occurrences(Limb::thithi, where.ayanamsa,
                                                     festival_rules[pournami_rule].limb, span_from, span_to));
    for (const FestivalRule& rule : festival_rules) {
        if (rule.kind != FestivalKind::nakshatra || rule.month != month) continue;
        run.nakshatras = merged(run.nakshatras, limb_occurrences(Limb::nakshatra, where.ayanamsa,
                                                                 rule.limb, span_from, span_to));
    }
    run.lunations = lunations_between(span_from, span_to, where.ayanamsa);
    fill_skies_deciding(run, month);
    all_festivals(run);
    return day_of_run(run, i);
}

}  // namespace

std::vector<AlmanacDay> almanac_days(CalendarTime first, int count, const AlmanacPlace& where) {
    Run run = run_of(first, count, where);
    fill_skies(run, 0, static_cast<int>(run.dates.size()) - 1);
    const std::int64_t span_from = run.dates.front().span_start - day_seconds;
    const std::int64_t span_to = run.dates.back().span_end + day_seconds;
    run.thithis = limb_spans(Limb::thithi, where.ayanamsa, span_from, span_to);
    run.nakshatras = limb_spans(Limb::nakshatra, where.ayanamsa, span_from, span_to);
    run.lunations = lunations_between(span_from, span_to, where.ayanamsa);
    all_festivals(run);

    std::vector<AlmanacDay> days;
    const int offset = day_number(first) - run.first_day;
    for (int k = 0; k < count; ++k) days.push_back(day_of_run(run, offset + k));
    return days;
}

AlmanacDay almanac_day(CalendarTime date, const AlmanacPlace& where, const SolarDay& solar) {
    Run run = run_of(date, 1, where);
    const int i = day_number(date) - run.first_day;
    fill_sky(run.dates[static_cast<std::size_t>(i)], solar, where);
    // The spans that may be kept on the date lie within a day of dates
    // i - 1 to i + 2; of those, only the ones decide may keep there are
    // worked on, each over the very dates of the run. A search from 20
    // hours after the midnight before date i - 1 lists every span from
    // that midnight on: limb_spans looks two days back, and no limb lasts
    // 28 hours.
    const std::int64_t from = local_midnight(date_after(date, -1), where.zone_minutes) + 20 * 3600;
    const std::int64_t to = local_midnight(date_after(date, 3), where.zone_minutes);
    run.thithis = spans_deciding(run, limb_spans(Limb::thithi, where.ayanamsa, from, to), i);
    run.nakshatras = spans_deciding(run, limb_spans(Limb::nakshatra, where.ayanamsa, from, to), i);
    std::int64_t first_start = run.dates[static_cast<std::size_t>(i)].span_start;
    std::int64_t last_end = first_start + 1;
    for (const std::vector<LimbSpan>* list : {&run.thithis, &run.nakshatras}) {
        for (const LimbSpan& span : *list) {
            first_start = std::min(first_start, span.start);
            last_end = std::max(last_end, span.end);
        }
    }
    run.lunations = lunations_between(first_start, last_end, where.ayanamsa);
    const int month = run.tamil[static_cast<std::size_t>(i)].month;
    fill_skies_deciding(run, month);
    if (star_candidate(run, i)) return star_candidate_day(run, i, month);
    // Not among a month's star festival's dates: none of those is kept on it.
    all_festivals(run, false);
    return day_of_run(run, i);
}

}  // namespace velor
