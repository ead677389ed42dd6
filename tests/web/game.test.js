import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import path from 'node:path';
import {after, test} from 'node:test';
import {gzipSync} from 'node:zlib';
import {Phone, openLab, site, size} from './phone.js';
import {Player, pad, padMiddle, stick, turnBetween} from './player.js';

const lab = await openLab();
after(() => lab.close());

const bedroomDoor = [-6, 8, 11];
const storedSettings = phone => phone.page.evaluate(() => localStorage.getItem('morvid.settings'));

/** Starts in the layout that has a vase on the landing, and lets the test listen in on the page's sound. */
function prepare(page) {
    return page.addInitScript(() => {
        localStorage['morvid.settings'] ??= 'randomNR=1\n';
        window.sounding = new Set();
        const {start, stop} = AudioBufferSourceNode.prototype;
        AudioBufferSourceNode.prototype.start = function (...times) {
            sounding.add(this);
            this.addEventListener('ended', () => sounding.delete(this));
            start.apply(this, times);
        };
        AudioBufferSourceNode.prototype.stop = function (...times) {
            sounding.delete(this);
            stop.apply(this, times);
        };
    });
}

async function chooseOptions(phone) {
    await phone.find('Accept');
    await phone.shot('2-consent');
    await phone.press('Accept');
    await phone.find('Help');
    await phone.shot('3-title');
    await phone.press('Play');
    const list = await phone.placeOf('Difficulty');
    await phone.tap(list);
    await phone.tap({x: list.x, y: list.y + 5 * list.height});  // practice, the fifth entry
    await phone.press('Extra locks');
    await phone.shot('4-options');
    assert.match(await storedSettings(phone), /DiffData=4[^]*twoLocksOnOff=1/);
}

async function walkLookAndCrouchAtOnce(phone, player) {
    const before = await player.eye();
    const home = await phone.placeOf('JoystickRing');
    await phone.touch(stick, home);
    await phone.touch(pad, padMiddle);
    await phone.touch(stick, {x: home.x, y: home.y - home.height / 6});
    await phone.touch(pad, {x: padMiddle.x - 50, y: padMiddle.y});
    await phone.press('PlayerHukarSigButton');
    await phone.page.waitForFunction(x => morvid.inspect('Main Camera').center[0] > x + 0.5, before.center[0]);
    await phone.lift(pad);
    await phone.lift(stick);
    const now = await player.eye();
    assert.ok(turnBetween(before.yaw, now.yaw) < -5, 'the view turns left');
    assert.ok(now.center[1] < before.center[1] - 0.3, 'the player crouches');
    await phone.press('PlayerHukarSigButton');
}

async function fetchTheVase(phone, player) {
    await player.walkTo(-9.5, 10.5);
    await player.lookAt(bedroomDoor);
    await phone.press('OpenDoorButton');
    await player.walkTo(-4.5, 11);
    await phone.shot('6-landing');
    const vase = (await phone.find('Vase')).center;
    await player.walkTo(0.5, 11.5);
    await player.walkTo(vase[0], vase[2] - 2.5);
    await player.lookAt(vase);
    await phone.press('PickUpButton');
    await phone.find('DropButton');
    await phone.shot('7-vase-in-hand');
    await phone.press('DropButton');
    await phone.find('Vase(Clone)');
}

async function hideTheTab(phone, player) {
    const setHidden = hidden => phone.page.evaluate(hidden => {
        Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
        return {time: morvid.inspect('Main Camera').time, sounding: sounding.size};
    }, hidden);
    assert.ok(await phone.page.evaluate(() => sounding.size) > 0, 'there is sound');
    const left = await setHidden(true);
    await phone.page.waitForTimeout(1500);
    assert.deepEqual(await setHidden(false), {time: left.time, sounding: 0});
    await phone.frames(3);
    assert.ok((await player.eye()).time > left.time, 'the game goes on');
}

test('a game is played by touch, and its options survive a reload', async () => {
    const phone = await Phone.open(lab, prepare);
    const player = new Player(phone);
    await phone.reads('Tap to start');
    await phone.shot('1-loaded');
    await phone.start();
    await chooseOptions(phone);

    await phone.press('Continue');
    await phone.find('OptionButton');
    await phone.find('JoystickRing');
    await phone.shot('5-awake');
    await walkLookAndCrouchAtOnce(phone, player);
    await fetchTheVase(phone, player);
    await hideTheTab(phone, player);

    await phone.press('OptionButton');
    await phone.find('Resume');
    await phone.shot('8-paused');
    const memory = await phone.page.evaluate(() => morvid.memoryBytes()) / 2 ** 20;
    console.log(`${memory.toFixed(0)} MiB of WebAssembly memory`);
    assert.ok(memory <= 128);

    await phone.page.reload();
    await phone.start();
    await phone.find('Help');
    assert.equal(await phone.inspect('Accept'), null, 'consent is not asked for again');
    await phone.press('Play');
    await phone.press('Extra locks');
    await phone.shot('9-options-kept');
    assert.match(await storedSettings(phone), /DiffData=4[^]*twoLocksOnOff=0/, 'the locks were still on');

    assert.deepEqual(phone.errors, []);
    assert.deepEqual(phone.requests.filter(url => !url.startsWith(lab.url)), []);
    await phone.close();
});

test('the download is at most 10 MB', () => {
    const bytes = readdirSync(site).reduce((sum, name) => sum + gzipSync(readFileSync(path.join(site, name))).length, 0);
    console.log(`${(bytes / 1e6).toFixed(2)} MB to download`);
    assert.ok(bytes <= 10e6);
});

const mishaps = [
    ['no WebGL2', 'needs WebGL2', page => page.addInitScript(() => HTMLCanvasElement.prototype.getContext = () => null)],
    ['a missing pack', 'could not be downloaded', page => page.route('**/*.pack', route => route.fulfill({status: 404}))],
    ['a missing script', 'could not be downloaded', page => page.route('**/input.js', route => route.abort())],
    ['a damaged pack', 'had to stop', page => page.route('**/*.pack', route => route.fulfill({body: 'MORVIDPK'})),
     phone => phone.start()],
    ['a lost graphics context', 'took the graphics away', undefined, async phone => {
        await phone.start();
        await phone.page.evaluate(() => canvas.getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
    }],
    ['being held upright', 'on its side', page => page.setViewportSize({width: size.height, height: size.width})],
];

for (const [mishap, words, before, then] of mishaps) {
    test(`the page explains ${mishap}`, async () => {
        const phone = await Phone.open(lab, before);
        await then?.(phone);
        await phone.reads(words);
        await phone.shot(mishap.replaceAll(' ', '-'));
        await phone.close();
    });
}

test('the game goes on without storage, and draws no more pixels than it needs', async () => {
    const refuseStorage = () => Object.defineProperty(window, 'localStorage', {get() { throw new Error('refused'); }});
    const phone = await Phone.open(lab, page => page.addInitScript(refuseStorage), {deviceScaleFactor: 3});
    await phone.start();
    await phone.press('Accept');
    await phone.find('Help');
    assert.equal(await phone.page.evaluate(() => canvas.width), size.width * 2);
    assert.deepEqual(phone.errors, []);
    await phone.close();
});
