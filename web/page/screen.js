// The canvas: its size, its safe area, and whether anybody can see it.

export const canvas = document.getElementById('canvas');
const safeArea = document.getElementById('safe-area');
const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');

// On a very dense screen more pixels than this only heat the phone.
const mostPixels = 1920 * 900;
const highestDensity = 2;

/** Fits the canvas to the page. Returns its width and height, then the safe area from the lower left, in its pixels. */
export function measure() {
    const page = canvas.getBoundingClientRect();
    const safe = safeArea.getBoundingClientRect();
    const density = Math.min(devicePixelRatio, highestDensity, Math.sqrt(mostPixels / (page.width * page.height)));
    const width = Math.max(1, Math.round(page.width * density));
    const height = Math.max(1, Math.round(page.height * density));
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
    const inside = [safe.left - page.left, page.bottom - safe.bottom, safe.width, safe.height];
    return [width, height, ...inside.map(length => length * density)];
}

export const isHidden = () => document.hidden || upright.matches;

export function hasWebGl2() {
    return Boolean(document.createElement('canvas').getContext('webgl2'));
}

/** Call it from a tap. Browsers that refuse either wish are played in as they are. */
export async function fillScreen() {
    if (!matchMedia('(pointer: coarse)').matches) return;
    try {
        await document.documentElement.requestFullscreen({navigationUI: 'hide'});
        await screen.orientation.lock('landscape');
    } catch (refusal) {
    }
}
