// Plays the web build in Debian's Chromium as a phone held sideways (844x390 CSS pixels at pixel
// ratio 3, touch, mobile): the language choice, the title, the stage select, Stage001 with two
// fingers (one holds run while the other taps jump and shoot), the portrait message, and a
// reload that must keep the save. Screenshots of every step go to build/web-test/.
//   node tests/web/play_test.mjs [build/web]
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { caller, launchChromium, phone, repo, serve, waitFor as waitUntil } from './harness.mjs';

const root = resolve(process.argv[2] || join(repo, 'build/web'));
const shots = join(repo, 'build/web-test');
mkdirSync(shots, { recursive: true });
const server = await serve(root);
const browser = await launchChromium();

let failures = 0;
const logs = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

const page = await browser.newPage();
page.on('console', (m) => logs.push(m.text()));
page.on('pageerror', (e) => logs.push(`page error: ${e.message}`));
await page.setViewport(phone);
const cdp = await page.createCDPSession();

const call = caller(page);
const scene = () => call('burst_web_scene');
const watch = (item) => call('burst_web_watch', item);
const waitFor = (what, test, seconds) => waitUntil(what, test, seconds, logs);
const waitScene = (name, seconds) => waitFor(`scene ${name}`, async () => (await scene()) === name, seconds);

// The centre of a named widget in CSS pixels of the page.
async function centre(name) {
  return waitFor(`widget ${name}`, () => page.evaluate((name) => {
    const r = window.Module.ccall('burst_web_rect', 'string', ['string'], [name]);
    if (!r) return null;
    const [x, y, w, h] = r.split(' ').map(Number);
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    const k = box.width / c.width;
    return { x: box.left + (x + w / 2) * k, y: box.top + (y + h / 2) * k };
  }, name));
}

// Touch points by finger id. Each dispatch lists the fingers down after it and Chromium presses
// or lifts the ones that changed; a touchEnd must list none, so lifting one finger of several is
// a move of those that stay.
const down = new Map();
async function touch(type, id, p) {
  if (type === 'touchEnd') down.delete(id); else down.set(id, p);
  const points = [...down.entries()].map(([i, q]) => ({ x: q.x, y: q.y, id: i, radiusX: 8, radiusY: 8, force: 1 }));
  if (type === 'touchEnd' && points.length) type = 'touchMove';
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : points });
}
async function tap(name, id = 1) {
  const p = await centre(name);
  await touch('touchStart', id, p);
  await new Promise((r) => setTimeout(r, 80));
  await touch('touchEnd', id, p);
}
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const shot = (n) => page.screenshot({ path: join(shots, `${n}.png`) });

try {
  const t0 = Date.now();
  await page.goto(server.url, { waitUntil: 'load' });
  await waitScene('LogoPage', 60);
  console.log(`     first scene after ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  await pause(300);
  await shot('01-language');
  await tap('English');
  await waitScene('StartMenu', 20);
  await pause(400);
  await shot('02-title');
  check(await page.evaluate(() => !!document.fullscreenElement || !document.fullscreenEnabled),
    'the first touch asks for full screen');
  await tap('StartButton');
  await waitScene('SelectStage', 20);
  await pause(600);
  await shot('03-select');
  await tap('Stage1');
  await waitScene('Stage001', 20);
  // A fresh save shows the opening story dialog: a tap shows its first line whole, then skip.
  await waitFor('the story dialog', async () => (await call('burst_web_rect', 'ButtonSkip')) !== '', 20);
  await pause(400);
  await shot('03b-story');
  await tap('TapArea');
  await pause(200);
  await tap('ButtonSkip');
  await waitFor('the story dialog to close', async () => (await call('burst_web_rect', 'ButtonSkip')) === '', 20);
  const xOf = async () => Number(((await call('burst_web_position', 'Player_root')) || 'NaN').split(' ')[0]);
  const startX = await xOf();

  // The start countdown, then run right with one finger while the other jumps and shoots.
  await waitFor('the controls', async () => (await page.evaluate(() =>
    window.Module.ccall('burst_web_rect', 'string', ['string'], ['ButtonRight']))) !== '', 20);
  await pause(3500);
  await shot('04-stage-start');
  const right = await centre('ButtonRight');
  const shoot = await centre('ButtonShoot');
  const jump = await centre('ButtonJump');
  await touch('touchStart', 1, right);
  let twoAtOnce = false;
  let maxX = startX;
  for (let i = 0; i < 24; i++) {
    await touch('touchStart', 2, i % 3 === 2 ? jump : shoot);
    if (down.size === 2) twoAtOnce = true;
    await pause(160);
    await touch('touchEnd', 2, i % 3 === 2 ? jump : shoot);
    await pause(90);
    maxX = Math.max(maxX, await xOf());
    if (i === 8) await shot('05-stage-running');
  }
  await shot('06-stage-further');
  await touch('touchEnd', 1, right);
  check(twoAtOnce, 'a second finger goes down while the first holds run');
  check(maxX > startX + 8, `holding run with a second finger tapping moves the runner (x ${startX} to ${maxX})`);
  const kills = Number(await watch('Player_root.PlayerController.KillMonsters'));
  check(kills >= 1, `shots tapped while running hit the first enemies (${kills} killed)`);
  const bullets = logs.filter((l) => /error/i.test(l) && !/favicon/.test(l));
  check(bullets.length === 0, `no error logged (${bullets.slice(0, 3).join(' | ')})`);

  // Portrait: the game asks to be turned.
  await page.setViewport({ ...phone, width: 390, height: 844, isLandscape: false });
  await pause(300);
  await shot('07-portrait');
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'),
    'a phone held upright is asked to turn');
  await page.setViewport(phone);

  // The language was chosen and saved: after a reload the logo page goes straight to the title.
  await page.evaluate(() => new Promise((ok) => {
    if (!window.Module.burstPersist) return ok();
    window.Module.onBurstPersisted = ok;
    window.Module.burstPersist();
  }));
  await page.reload({ waitUntil: 'load' });
  await waitFor('the game after the reload', async () => !!(await scene()), 60);
  check(await watch('GameManager.GameManager.Language') === '0', 'the language choice survives a reload');
  const straightToTitle = await waitScene('StartMenu', 20).then(() => true, () => false);
  await pause(400);
  await shot('08-after-reload');
  check(straightToTitle, 'after a reload the title comes without the language choice');
} catch (e) {
  console.log(`FAIL ${e.message}`);
  failures++;
  await shot('99-failure').catch(() => {});
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `browser test: ${failures} failed (screenshots in ${shots})` : `browser test: all passed (screenshots in ${shots})`);
process.exit(failures ? 1 : 0);
