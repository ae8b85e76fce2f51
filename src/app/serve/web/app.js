// The page of velor serve: forms whose entries are the command line's
// options, sent to the JSON API; the answers drawn as they come. The entries
// are kept in the page's address so that a chart can be bookmarked.
"use strict";

const tamil = {
  signs: ["மேஷம்", "ரிஷபம்", "மிதுனம்", "கடகம்", "சிம்மம்", "கன்னி", "துலாம்", "விருச்சிகம்",
    "தனுசு", "மகரம்", "கும்பம்", "மீனம்"],
  nakshatras: ["அசுவினி", "பரணி", "கார்த்திகை", "ரோகிணி", "மிருகசீரிடம்", "திருவாதிரை", "புனர்பூசம்",
    "பூசம்", "ஆயில்யம்", "மகம்", "பூரம்", "உத்திரம்", "அஸ்தம்", "சித்திரை", "சுவாதி", "விசாகம்",
    "அனுஷம்", "கேட்டை", "மூலம்", "பூராடம்", "உத்திராடம்", "திருவோணம்", "அவிட்டம்", "சதயம்",
    "பூரட்டாதி", "உத்திரட்டாதி", "ரேவதி"],
  bodies: { LG: "லக்னம்", SU: "சூரியன்", MO: "சந்திரன்", MA: "செவ்வாய்", ME: "புதன்", JU: "குரு",
    VE: "சுக்கிரன்", SA: "சனி", RA: "ராகு", KE: "கேது" },
  lords: { Sun: "சூரியன்", Moon: "சந்திரன்", Mars: "செவ்வாய்", Mercury: "புதன்", Jupiter: "குரு",
    Venus: "சுக்கிரன்", Saturn: "சனி", Rahu: "ராகு", Ketu: "கேது" },
  text: { bodies: "கிரகங்கள்", body: "கிரகம்", sign: "ராசி", degrees: "பாகை", nakshatra: "நட்சத்திரம்",
    marks: "குறிகள்", "birth-day": "பிறந்த நாள்", dasa: "தசை", lord: "அதிபதி", from: "முதல்", to: "வரை" },
};
const english = {
  bodies: { LG: "Lagnam", SU: "Sun", MO: "Moon", MA: "Mars", ME: "Mercury", JU: "Jupiter", VE: "Venus",
    SA: "Saturn", RA: "Rahu", KE: "Ketu" },
};

const state = { horoscope: null, svg: null };
const $ = (id) => document.getElementById(id);

function inTamil() { return $("tamil").checked; }

// The API's answer, or an Error carrying the API's own message.
async function api(path, params) {
  const query = new URLSearchParams(params).toString();
  const response = await fetch(path + (query ? "?" + query : ""));
  const text = await response.text();
  if (!response.ok) {
    let message = response.status + " " + response.statusText;
    try { message = JSON.parse(text).error || message; } catch (e) { /* not JSON */ }
    throw new Error(message);
  }
  return text;
}

// The form's filled entries as options; empty ones left out.
function entries(form, names) {
  const data = new FormData(form);
  const params = {};
  for (const name of names) {
    const value = (data.get(name) || "").toString().trim();
    if (value !== "") params[name] = value;
  }
  return params;
}

function showError(id, error) {
  const box = $(id);
  box.hidden = !error;
  box.textContent = error ? error.message || String(error) : "";
}

function cell(row, text) {
  const td = document.createElement("td");
  td.textContent = text;
  row.appendChild(td);
  return td;
}

function degreesText(value) {
  const within = ((value % 30) + 30) % 30;
  let degrees = Math.floor(within);
  let minutes = Math.round((within - degrees) * 60);
  if (minutes === 60) { degrees += 1; minutes = 0; }
  return degrees + "°" + String(minutes).padStart(2, "0") + "′";
}

function signName(index, fallback) { return inTamil() ? tamil.signs[index] : fallback; }

function drawBodies() {
  const body = $("bodies").tBodies[0];
  body.replaceChildren();
  for (const b of state.horoscope.bodies) {
    const row = body.insertRow();
    row.dataset.body = b.code;
    cell(row, inTamil() ? tamil.bodies[b.code] : english.bodies[b.code] || b.code);
    cell(row, signName(b.sign_index, b.tamil_sign + " (" + b.english_sign + ")"));
    cell(row, degreesText(b.sidereal_degrees));
    cell(row, inTamil() ? tamil.nakshatras[b.nakshatra_index] : b.nakshatra);
    const marks = [];
    if (b.retrograde) marks.push(inTamil() ? "வக்ரம்" : "retrograde");
    if (b.combust) marks.push(inTamil() ? "அஸ்தங்கம்" : "combust");
    cell(row, marks.join(", "));
  }
}

function definitions(list, pairs) {
  list.replaceChildren();
  for (const [term, value] of pairs) {
    const dt = document.createElement("dt");
    dt.textContent = term;
    const dd = document.createElement("dd");
    dd.textContent = value;
    list.append(dt, dd);
  }
}

function drawBirthDay() {
  const h = state.horoscope;
  const almanac = h.tamil_almanac || h.tamil;
  definitions($("birth-day"), [
    ["Weekday", h.gregorian.weekday_name + " · " + h.tamil.weekday_name],
    ["Tamil date", almanac.year_name + " " + almanac.month_name + " " + almanac.day],
    ["Thithi", h.thithi.paksham + ", " + h.thithi.value.toFixed(2)],
    ["Ayanamsa", h.ayanamsa + ", " + h.ayanamsa_degrees.toFixed(4) + "°"],
  ]);
}

function drawDasa() {
  const body = $("dasa").tBodies[0];
  body.replaceChildren();
  const dasa = state.horoscope.dasa;
  if (!dasa) { $("dasa-balance").textContent = ""; return; }
  const lord = (name) => inTamil() ? tamil.lords[name] || name : name;
  const b = dasa.balance;
  $("dasa-balance").textContent = lord(b.lord) + ": " + b.years + "y " + b.months + "m " +
    Math.floor(b.days) + "d";
  for (const period of dasa.periods) {
    const row = body.insertRow();
    cell(row, lord(period.lord));
    cell(row, period.start.slice(0, 10));
    cell(row, period.end.slice(0, 10));
  }
}

// The server's SVG document placed in the page, its sign names in the script.
function drawChart() {
  const holder = $("chart");
  holder.replaceChildren();
  const parsed = new DOMParser().parseFromString(state.svg, "image/svg+xml");
  const svg = document.importNode(parsed.documentElement, true);
  if (inTamil()) {
    for (const group of svg.querySelectorAll("g.sign[data-sign]")) {
      const name = group.querySelector(".sign-name tspan");
      if (name) name.textContent = tamil.signs[Number(group.dataset.sign)];
    }
  }
  holder.appendChild(svg);
}

function drawTexts() {
  for (const node of document.querySelectorAll("[data-text]")) {
    if (!node.dataset.english) node.dataset.english = node.textContent;
    node.textContent = inTamil() ? tamil.text[node.dataset.text] : node.dataset.english;
  }
  document.documentElement.lang = inTamil() ? "ta" : "en";
}

function drawAll() {
  drawTexts();
  if (!state.horoscope) return;
  $("result").hidden = false;
  $("result-title").textContent = state.horoscope.name || "";
  drawChart();
  drawBodies();
  drawBirthDay();
  drawDasa();
}

const birthNames = ["date", "time", "zone", "longitude", "latitude", "name"];

// The page's address: the birth, the chart's style, the script and the tab.
function keepInAddress() {
  const params = new URLSearchParams(entries($("birth"), birthNames.concat(["place", "chart"])));
  if (inTamil()) params.set("script", "tamil");
  const tab = document.querySelector('nav [aria-selected="true"]').id.slice(4);
  if (tab !== "birth") params.set("tab", tab);
  history.replaceState(null, "", "?" + params.toString());
}

async function cast(event) {
  if (event) event.preventDefault();
  const params = entries($("birth"), birthNames);
  const chart = $("birth").elements.chart.value;
  try {
    const [json, svg] = await Promise.all([
      api("/api/v1/horoscope", Object.assign({ dasa: "" }, params)),
      api("/api/v1/svg", Object.assign({ chart }, params)),
    ]);
    state.horoscope = JSON.parse(json);
    state.svg = svg;
    showError("birth-error", null);
    drawAll();
  } catch (error) {
    showError("birth-error", error);
  }
  keepInAddress();
}

async function redrawChart() {
  keepInAddress();
  if (!state.horoscope) return;
  try {
    state.svg = await api("/api/v1/svg", Object.assign({ chart: $("birth").elements.chart.value },
      entries($("birth"), birthNames)));
    drawChart();
  } catch (error) {
    showError("birth-error", error);
  }
}

// Places: the list follows the typing, the places whose names start with
// what is typed; a pick fills the place's entries. A start that no name has
// leaves the list as it was, with no message: the typing goes on.
let places = [];
let placeTimer = 0;
let placeAsked = 0;
function placeList(text) {
  let data = JSON.parse(text);
  if (!Array.isArray(data)) data = data.places || data.matches || [];
  return data;
}
function placeTyped() {
  clearTimeout(placeTimer);
  const typed = $("birth").elements.place.value.trim();
  const picked = places.find((p) => p.name === typed);
  if (picked) return placePicked(picked);
  if (typed.length < 2) return;
  placeTimer = setTimeout(async () => {
    const asked = ++placeAsked;
    let found;
    try {
      found = placeList(await api("/api/v1/places", { q: typed, prefix: "" }));
    } catch (error) {
      return;
    }
    if (asked !== placeAsked) return;  // a later typing's answer counts
    places = found;
    const list = $("place-list");
    list.replaceChildren(...places.map((p) => {
      const option = document.createElement("option");
      option.value = p.name;
      option.label = [p.name, p.division, p.country].filter(Boolean).join(", ");
      return option;
    }));
  }, 150);
}
function placePicked(place) {
  const form = $("birth").elements;
  for (const name of ["longitude", "latitude", "zone"])
    if (place[name] !== undefined && place[name] !== null) form[name].value = String(place[name]);
}

function selectTab(name) {
  for (const tab of document.querySelectorAll("nav [role=tab]")) {
    const chosen = tab.id === "tab-" + name;
    tab.setAttribute("aria-selected", String(chosen));
    $(tab.getAttribute("aria-controls")).hidden = !chosen;
  }
  // The birth's place and date carry over to the other views.
  const birth = $("birth").elements;
  for (const formId of ["day", "month"]) {
    const form = $(formId).elements;
    for (const name of ["longitude", "latitude", "zone"])
      if (!form[name].value) form[name].value = birth[name].value;
  }
  if (!$("day").elements.date.value) $("day").elements.date.value = new Date().toISOString().slice(0, 10);
  if (!$("month").elements.month.value) $("month").elements.month.value = new Date().toISOString().slice(0, 7);
  keepInAddress();
}

function renderValue(value) {
  if (value === null || typeof value !== "object") return String(value);
  if (Array.isArray(value)) return value.map(renderValue).join("; ");
  if (value.name !== undefined && value.ends !== undefined) return value.name + " until " + value.ends.replace("T", " ");
  return Object.entries(value).map(([k, v]) => k + " " + renderValue(v)).join(", ");
}

async function showDay(event) {
  event.preventDefault();
  try {
    const day = JSON.parse(await api("/api/v1/panchangam", entries($("day"), ["date", "zone", "longitude", "latitude"])));
    showError("day-error", null);
    definitions($("day-result"), Object.entries(day).map(([k, v]) => [k.replace(/_/g, " "), renderValue(v)]));
  } catch (error) {
    showError("day-error", error);
    $("day-result").replaceChildren();
  }
}

// A JSON answer shown as a table of its members, for the commands whose
// answers this page does not draw in its own way.
function showAnswer(holder, text) {
  holder.replaceChildren();
  let data;
  try { data = JSON.parse(text); } catch (e) { data = text; }
  const list = document.createElement("dl");
  if (Array.isArray(data) && data.length > 0 && typeof data[0] === "object") {
    const table = document.createElement("table");
    const columns = Object.keys(data[0]);
    const head = table.createTHead().insertRow();
    for (const column of columns) head.appendChild(document.createElement("th")).textContent = column.replace(/_/g, " ");
    const rows = table.createTBody();
    for (const item of data) {
      const row = rows.insertRow();
      for (const column of columns) cell(row, renderValue(item[column]));
    }
    holder.appendChild(table);
    return;
  }
  const pairs = typeof data === "object" && data !== null && !Array.isArray(data)
    ? Object.entries(data) : [["", data]];
  definitions(list, pairs.map(([k, v]) => [k.replace(/_/g, " "), renderValue(v)]));
  holder.appendChild(list);
}

async function showMonth(event) {
  event.preventDefault();
  const params = entries($("month"), ["zone", "longitude", "latitude"]);
  params.period = $("month").elements.month.value;
  try {
    showAnswer($("month-result"), await api("/api/v1/calendar", params));
    showError("month-error", null);
  } catch (error) {
    showError("month-error", error);
    $("month-result").replaceChildren();
  }
}

async function showMatch(event) {
  event.preventDefault();
  const names = [];
  for (const who of ["boy", "girl"])
    for (const entry of ["date", "time", "zone", "longitude", "latitude"]) names.push(who + "-" + entry);
  try {
    showAnswer($("match-result"), await api("/api/v1/match", entries($("match"), names)));
    showError("match-error", null);
  } catch (error) {
    showError("match-error", error);
    $("match-result").replaceChildren();
  }
}

function start() {
  $("birth").addEventListener("submit", cast);
  $("birth").elements.chart.addEventListener("change", redrawChart);
  $("birth").elements.place.addEventListener("input", placeTyped);
  $("tamil").addEventListener("change", () => { drawAll(); keepInAddress(); });
  $("day").addEventListener("submit", showDay);
  $("month").addEventListener("submit", showMonth);
  $("match").addEventListener("submit", showMatch);
  for (const tab of document.querySelectorAll("nav [role=tab]"))
    tab.addEventListener("click", () => selectTab(tab.id.slice(4)));

  const params = new URLSearchParams(location.search);
  const form = $("birth").elements;
  for (const name of birthNames.concat(["place", "chart"]))
    if (params.has(name)) form[name].value = params.get(name);
  $("tamil").checked = params.get("script") === "tamil";
  drawTexts();
  if (params.has("tab")) selectTab(params.get("tab"));
  if (params.has("date") && params.has("longitude")) cast();
}

document.addEventListener("DOMContentLoaded", start);
