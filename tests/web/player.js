// Finds its way by reading the scene, and acts by touches alone.
import assert from 'node:assert/strict';
import {size} from './phone.js';

export const [stick, pad] = [0, 1];
export const padMiddle = {x: size.width * 0.5, y: size.height * 0.4};

const degrees = radians => radians * 180 / Math.PI;
const clamp = (value, most) => Math.max(-most, Math.min(most, value));
export const turnBetween = (from, to) => (to - from + 900) % 360 - 180;

export class Player {
    #degreesPerPixel = null;

    constructor(phone) { this.phone = phone; }

    eye() { return this.phone.inspect('Main Camera'); }

    /** Returns how far the view has turned. */
    async swipe(right, down) {
        const before = await this.eye();
        await this.phone.touch(pad, padMiddle);
        await this.phone.touch(pad, {x: padMiddle.x + right, y: padMiddle.y + down});
        await this.phone.lift(pad);
        const after = await this.eye();
        return [turnBetween(before.yaw, after.yaw), after.pitch - before.pitch];
    }

    async lookAt([x, y, z]) {
        this.#degreesPerPixel ??= (await this.swipe(40, 40)).map(turn => turn / 40);
        for (let stroke = 0; stroke < 12; ++stroke) {
            const {center: [eyeX, eyeY, eyeZ], yaw, pitch} = await this.eye();
            const off = [turnBetween(yaw, degrees(Math.atan2(x - eyeX, z - eyeZ))),
                         degrees(Math.atan2(eyeY - y, Math.hypot(x - eyeX, z - eyeZ))) - pitch];
            if (Math.hypot(...off) < 2) return;
            await this.swipe(clamp(off[0] / this.#degreesPerPixel[0], 150), clamp(off[1] / this.#degreesPerPixel[1], 100));
        }
        assert.fail('The view does not turn to the point');
    }

    async walkTo(x, z) {
        const home = await this.phone.placeOf('JoystickRing');
        await this.lookAt([x, (await this.eye()).center[1], z]);
        await this.phone.touch(stick, home);
        for (let step = 0; step < 200; ++step) {
            const {center: [eyeX, , eyeZ], yaw} = await this.eye();
            const distance = Math.hypot(x - eyeX, z - eyeZ);
            if (distance < 0.6) return this.phone.lift(stick);
            // Gently at the end: a slow machine takes long steps.
            const push = Math.min(1, 0.2 + distance / 10) * home.height / 2;
            const bearing = Math.atan2(x - eyeX, z - eyeZ) - yaw * Math.PI / 180;
            await this.phone.touch(stick, {x: home.x + Math.sin(bearing) * push, y: home.y - Math.cos(bearing) * push});
        }
        assert.fail(`The way to ${x}, ${z} is blocked`);
    }
}
