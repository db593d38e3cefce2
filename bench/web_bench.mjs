// The web build on a low-end phone: headless Chromium with the CPU slowed 4 times (DevTools
// throttling) in a phone-sized touch viewport. Measures the time from opening the page to the
// first drawn frame, the bytes transferred (gzip, as a host would send them), and the time per
// frame the game spends (events, simulation and drawing calls) while Stage001 is played.
//   bash scripts/web.sh && node bench/web_bench.mjs [SECONDS]
import { join } from 'node:path';
import { caller, launchChromium, phone, repo, serve, waitFor } from '../tests/web/harness.mjs';

const seconds = Number(process.argv[2] || 15);
const server = await serve(join(repo, 'build/web'));
const browser = await launchChromium();
const page = await browser.newPage();
await page.setViewport(phone);
const cdp = await page.createCDPSession();
await cdp.send('Network.enable');
await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
let bytes = 0;
cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });

const call = caller(page);
const stats = async () => {
  const [frames, mean, max, first] = ((await call('burst_web_frame_stats')) || '0 0 0 -1').split(' ').map(Number);
  return { frames, mean, max, first };
};
const opened = Date.now();
await page.goto(`${server.url}?scene=Stage001`, { waitUntil: 'load' });
const first = await waitFor('the first frame', async () => {
  const s = await page.evaluate(() => window.Module && window.Module.calledRun &&
    window.Module.ccall('burst_web_frame_stats', 'string', [], []));
  const at = s ? Number(s.split(' ')[3]) : -1;
  return at >= 0 ? at : null;
}, 120);
const wall = (Date.now() - opened) / 1000;

// Run right with one finger and shoot with the other, as a player would.
const rect = async (name) => waitFor(name, () => page.evaluate((name) => {
  const r = window.Module.ccall('burst_web_rect', 'string', ['string'], [name]);
  if (!r) return null;
  const [x, y, w, h] = r.split(' ').map(Number);
  const c = document.getElementById('canvas');
  const k = c.getBoundingClientRect().width / c.width;
  return { x: (x + w / 2) * k, y: (y + h / 2) * k, id: 0 };
}, name), 60);
// A fresh save opens the stage with its story dialog: skip it.
const skip = await rect('ButtonSkip');
await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [skip] });
await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
const right = { ...(await rect('ButtonRight')), id: 1 };
const shoot = { ...(await rect('ButtonShoot')), id: 2 };
await new Promise((r) => setTimeout(r, 4000));  // the start countdown
await stats();
await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [right] });
await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [right, shoot] });
await new Promise((r) => setTimeout(r, seconds * 1000));
const play = await stats();
await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
await browser.close();
server.close();

const row = (what, value, goal, ok) => console.log(`${what.padEnd(44)} ${value.padStart(12)}   goal ${goal.padEnd(8)} ${ok ? 'met' : 'MISSED'}`);
console.log(`web build, Chromium at 4x CPU slow-down, ${phone.width}x${phone.height} at pixel ratio ${phone.deviceScaleFactor}`);
row('first drawn frame after opening the page', `${(first / 1000).toFixed(2)} s`, '< 3 s', first < 3000);
row('game time per frame in Stage001 (mean)', `${play.mean.toFixed(2)} ms`, '< 8 ms', play.mean < 8);
row('game time per frame in Stage001 (worst)', `${play.max.toFixed(2)} ms`, '-', true);
row('bytes transferred (gzip)', `${(bytes / 1048576).toFixed(2)} MB`, '< 8 MB', bytes < 8 * 1048576);
console.log(`(${play.frames} frames played over ${seconds} s; ${wall.toFixed(1)} s until the first frame was seen)`);
