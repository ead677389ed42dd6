// A phone in Chromium, and the two thumbs that play on it.
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import path from 'node:path';
import {chromium} from 'playwright-core';

export const site = process.env.MORVID_SITE;
const shots = process.env.MORVID_SHOTS;
export const size = {width: 844, height: 390};
const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css'};

/** Serves the site on loopback and starts a browser. */
export async function openLab() {
    const server = createServer(async (request, response) => {
        const name = path.basename(request.url) || 'index.html';
        const body = await readFile(path.join(site, name)).catch(() => null);
        response.writeHead(body ? 200 : 404, {'Content-Type': types[path.extname(name)] ?? 'application/octet-stream'});
        response.end(body);
    });
    await new Promise(listening => server.listen(0, '127.0.0.1', listening));
    const browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    return {browser, url: `http://127.0.0.1:${server.address().port}/`, close: () => browser.close().then(() => server.close())};
}

export class Phone {
    errors = [];
    requests = [];
    #fingers = new Map();

    static async open(lab, prepare = () => {}, options = {}) {
        const phone = new Phone();
        const context = await lab.browser.newContext({viewport: size, hasTouch: true, isMobile: true, ...options});
        phone.page = await context.newPage();
        phone.page.setDefaultTimeout(120_000);
        phone.page.on('console', line => line.type() === 'error' && phone.errors.push(line.text()));
        phone.page.on('pageerror', error => phone.errors.push(String(error)));
        phone.page.on('request', request => phone.requests.push(request.url()));
        phone.devtools = await context.newCDPSession(phone.page);
        await prepare(phone.page);
        await phone.page.goto(lab.url);
        return phone;
    }

    close() { return this.page.context().close(); }
    shot(name) { return this.page.screenshot({path: path.join(shots, `${name}.png`)}); }
    reads(text) { return this.page.getByText(text).waitFor(); }
    inspect(name) { return this.page.evaluate(name => morvid.inspect(name), name); }

    async start() {
        await this.page.getByText('Tap to start').tap();
        await this.frames(2);
    }

    frames(count) {
        return this.page.evaluate(async count => {
            while (count--) await new Promise(requestAnimationFrame);
        }, count);
    }

    /** Waits until an object of that name is active. */
    async find(name) {
        try {
            return await (await this.page.waitForFunction(name => morvid.inspect(name), name)).jsonValue();
        } catch (timeout) {
            await this.shot('failure');
            assert.fail(`"${name}" did not show. ${this.errors.join('\n')}`);
        }
    }

    /** Where a control is on the page: its middle and its height. */
    async placeOf(name) {
        const density = await this.page.evaluate(() => canvas.width / canvas.clientWidth);
        const [x, y, width, height] = (await this.find(name)).rect.map(length => length / density);
        return {x: x + width / 2, y: size.height - y - height / 2, height};
    }

    /** Puts a finger down, or moves it. */
    async touch(id, {x, y}) {
        const type = this.#fingers.has(id) ? 'touchMove' : 'touchStart';
        this.#fingers.set(id, {id, x, y});
        await this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints: [...this.#fingers.values()]});
        await this.frames(2);
    }

    async lift(id) {
        await this.devtools.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [this.#fingers.get(id)]});
        this.#fingers.delete(id);
        await this.frames(2);
    }

    async tap(point) {
        await this.touch(2, point);
        await this.lift(2);
    }

    async press(name) { await this.tap(await this.placeOf(name)); }
}
