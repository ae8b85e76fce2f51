// The page of velor serve in a real browser: Debian's chromium driven by
// playwright-core. Picks a place typed in part from the list, casts a birth,
// finds the JSON's bodies in the chart's squares, switches to North and to
// Tamil, opens the panchangam, matches two births and reloads the chart from
// its address, at a phone's width.
// Usage: node tests/web/page_test.mjs VELOR_BINARY
// Exits 77 (skipped) with a message where no browser can start.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { createInterface } from "node:readline";

const skip = (why) => { console.log("skipped: " + why); process.exit(77); };
const fail = (why) => { console.error("FAILED: " + why); process.exitCode = 1; };

let chromium;
try {
  ({ chromium } = await import("playwright-core"));
} catch (error) {
  skip("playwright-core is not installed (tools/install-dependencies tests): " + error.message);
}
const browserPath = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find(existsSync);
if (!browserPath) skip("no chromium (tools/install-dependencies tests installs Debian's)");

const server = spawn(process.argv[2], ["serve", "--port", "0", "--quiet", "--threads", "2"],
  { stdio: ["ignore", "pipe", "inherit"] });
const firstLine = await new Promise((resolve) => {
  createInterface({ input: server.stdout }).once("line", resolve);
  setTimeout(() => resolve(""), 10000);
});
const base = (firstLine.match(/^listening on (http:\/\/\S+\/)$/) || [])[1];
if (!base) { server.kill(); fail("the server did not start: " + firstLine); process.exit(1); }

let browser;
try {
  browser = await chromium.launch({ executablePath: browserPath, args: ["--no-sandbox"] });
} catch (error) {
  server.kill();
  skip("chromium cannot start here: " + error.message.split("\n")[0]);
}

const check = (ok, what) => { if (!ok) fail(what); else console.log("ok: " + what); };

try {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  // An endpoint's error answer is shown on the page; the browser's own line
  // about it is no script error.
  page.on("console", (message) => {
    if (message.type() === "error" && !/^Failed to load resource/.test(message.text())) problems.push(message.text());
  });
  await page.goto(base);

  const unlabelled = await page.evaluate(() => [...document.querySelectorAll("input, select, button")]
    .filter((c) => !(c.closest("label") || (c.tagName === "BUTTON" && c.textContent.trim())))
    .map((c) => c.name || c.id));
  check(unlabelled.length === 0, "every control has a label " + JSON.stringify(unlabelled));
  check(await page.evaluate(() => document.documentElement.scrollWidth <= 360), "the page fits 360 px");

  // A place typed in part and picked from the list: the places whose names
  // start with it, the most populous first; a start of no name is quiet.
  const birth = "#birth ";
  await page.fill(birth + "[name=place]", "Qxzq");
  await page.waitForTimeout(600);
  check(!(await page.locator("#birth-error").isVisible()), "a start of no name shows no error");
  await page.fill(birth + "[name=place]", "Chenn");
  await page.waitForFunction(() => {
    const first = document.querySelector("#place-list option");
    return first !== null && first.value === "Chennai";
  }, null, { timeout: 5000 }).catch(() => {});
  const values = await page.$$eval("#place-list option", (list) => list.map((o) => o.value));
  check(values.length === 3 && values[0] === "Chennai", "Chenn lists Chennai first " + JSON.stringify(values));
  await page.fill(birth + "[name=place]", values[0] || "Chennai");
  check((await page.inputValue(birth + "[name=longitude]")) === "80.27847", "picking Chennai fills its longitude");
  check((await page.inputValue(birth + "[name=zone]")) === "Asia/Kolkata", "picking Chennai fills its zone");
  await page.fill(birth + "[name=name]", "Ravi");
  await page.fill(birth + "[name=date]", "1991-09-01");
  await page.fill(birth + "[name=time]", "17:30");
  await page.fill(birth + "[name=longitude]", "80:16");
  await page.fill(birth + "[name=latitude]", "13:05");
  await page.fill(birth + "[name=zone]", "+05:30");
  await page.click("#cast");
  await page.waitForSelector("#chart svg g.chart.south");

  const horoscope = await page.evaluate(async () => (await fetch(
    "/api/v1/horoscope?date=1991-09-01&time=17:30&zone=%2B05:30&longitude=80:16&latitude=13:05&name=Ravi")).json());
  const missing = await page.evaluate((bodies) => bodies.filter((b) =>
    !document.querySelector(`#chart #rasi-sign-${b.sign_index} [data-body="${b.code}"]`)).map((b) => b.code),
  horoscope.bodies.filter((b) => b.code !== "LG"));
  check(missing.length === 0, "each body of the JSON is in its sign's square " + JSON.stringify(missing));
  check((await page.locator("#bodies tbody tr").count()) === horoscope.bodies.length, "a table row per body");
  check((await page.locator("#dasa tbody tr").count()) === 9, "nine mahadasas");
  check(await page.evaluate(() => document.documentElement.scrollWidth <= 360), "the cast page fits 360 px");

  await page.selectOption(birth + "[name=chart]", "north");
  await page.waitForSelector("#chart svg g.chart.north");
  check(true, "the chart switches to North");
  await page.check("#tamil");
  const tamilCell = await page.locator("#bodies tbody tr >> nth=1 >> td >> nth=1").textContent();
  check(/[\u0B80-\u0BFF]/.test(tamilCell), "Tamil names in the table: " + tamilCell);
  const tamilSign = await page.locator("#chart .sign-name tspan").first().textContent();
  check(/[\u0B80-\u0BFF]/.test(tamilSign), "Tamil names in the chart: " + tamilSign);
  const address = page.url();
  check(/chart=north/.test(address) && /script=tamil/.test(address), "the address keeps the entries: " + address);

  await page.click("#tab-day");
  await page.fill("#day [name=date]", "2026-12-20");
  await page.click("#day-show");
  await page.waitForSelector("#day-result dt");
  check(/sunrise/.test(await page.locator("#day-result").textContent()), "the panchangam tab shows the day");

  await page.click("#tab-match");
  for (const [who, date] of [["boy", "1990-05-01"], ["girl", "1992-08-15"]]) {
    await page.fill(`#match [name=${who}-date]`, date);
    await page.fill(`#match [name=${who}-time]`, "06:00");
    await page.fill(`#match [name=${who}-longitude]`, "80:16");
    await page.fill(`#match [name=${who}-latitude]`, "13:05");
    await page.fill(`#match [name=${who}-zone]`, "+05:30");
  }
  await page.click("#match-show");
  await page.waitForFunction(() => document.querySelector("#match-result dl") ||
    !document.querySelector("#match-error").hidden);
  const matchError = await page.locator("#match-error").textContent();
  const matchAnswer = await page.locator("#match-result").textContent();
  check(matchAnswer !== "" || matchError !== "", "the match tab shows the answer or the API's error: " +
    (matchAnswer || matchError).slice(0, 80));

  const again = await context.newPage();
  await again.goto(address);
  await again.waitForSelector("#chart svg g.chart.north");
  check((await again.inputValue(birth + "[name=date]")) === "1991-09-01" && await again.isChecked("#tamil"),
    "reloading the address casts the same chart");
  await again.screenshot({ path: "/tmp/velor-page-360.png", fullPage: true });
  const wide = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await wide.goto(address);
  await wide.waitForSelector("#chart svg");
  check(await wide.evaluate(() => document.documentElement.scrollWidth <= 1280), "the page fits a desktop");
  check(problems.length === 0, "no script errors " + JSON.stringify(problems));
} catch (error) {
  fail(error.stack || String(error));
} finally {
  await browser.close();
  server.kill("SIGTERM");
}
