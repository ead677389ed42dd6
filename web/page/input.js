// Queues fingers, mouse, keys and tilt for the game, which reads them once a frame: see src/engine/host/page.h.
import {canvas} from './screen.js';

const eventKinds = ['none', 'fingerDown', 'fingerMove', 'fingerUp', 'fingerCancel', 'mouseDown', 'mouseMove', 'mouseUp',
                    'keyDown', 'keyUp', 'tilt', 'focusLost'];
const keys = [['KeyW', 'ArrowUp'], ['KeyA', 'ArrowLeft'], ['KeyS', 'ArrowDown'], ['KeyD', 'ArrowRight'], ['KeyC'],
              ['KeyE'], ['KeyF'], ['KeyQ'], ['KeyR'], ['Space'], ['Enter', 'NumpadEnter'], ['Escape']];
const keyNumber = code => keys.findIndex(codes => codes.includes(code));

const queue = [];
let latestTilt = null;
let wantsMouse = false;

function send(kind, id = 0, x = 0, y = 0, z = 0, w = 0) {
    queue.push([eventKinds.indexOf(kind), id, x, y, z, w]);
}

export function nextEvent() {
    if (latestTilt) send('tilt', 0, ...latestTilt);
    latestTilt = null;
    return queue.shift();
}

// A browser's own numbers for fingers can be too large for the game's floats.
const fingers = [];

function fingerNumber(pointerId, phase) {
    if (phase === 'Down') fingers[fingers.includes(null) ? fingers.indexOf(null) : fingers.length] = pointerId;
    const number = fingers.indexOf(pointerId);
    if (number >= 0 && (phase === 'Up' || phase === 'Cancel')) fingers[number] = null;
    return number;
}

function onPointer(phase, event) {
    const density = canvas.width / canvas.clientWidth;
    const place = [event.offsetX * density, canvas.height - event.offsetY * density];
    if (event.pointerType !== 'mouse') {
        const number = fingerNumber(event.pointerId, phase);
        if (number >= 0) send(`finger${phase}`, number, ...place);
    } else if (phase === 'Move') {
        send('mouseMove', 0, ...place, event.movementX, -event.movementY);
    } else if (event.button === 0) {
        send(phase === 'Down' ? 'mouseDown' : 'mouseUp', 0, ...place);
        if (phase === 'Down' && wantsMouse) lockPointer();
        if (phase === 'Down' && !wantsMouse) canvas.setPointerCapture(event.pointerId);
    }
}

function onKey(kind, event) {
    if (keyNumber(event.code) < 0 || (kind === 'keyDown' && (event.ctrlKey || event.metaKey))) return;
    event.preventDefault();
    if (!event.repeat) send(kind, keyNumber(event.code));
}

/** The sensor measures the push against gravity, along the axes of a phone held upright. */
function onMotion({accelerationIncludingGravity: push}) {
    if (!push || push.x === null) return;
    const angle = (screen.orientation?.angle ?? 0) * Math.PI / 180;
    const [cos, sin] = [Math.cos(angle), Math.sin(angle)];
    latestTilt = [push.x * cos - push.y * sin, push.x * sin + push.y * cos, push.z].map(part => -part / 9.81);
}

function lockPointer() {
    // A refusal leaves the mouse free until the next click.
    if (!document.pointerLockElement) canvas.requestPointerLock?.()?.catch(() => {});
}

export function captureMouse(captured) {
    if (captured === wantsMouse) return;
    wantsMouse = captured;
    if (captured) lockPointer();
    else document.exitPointerLock?.();
}

export function letGo() {
    send('focusLost');
}

export function listen() {
    for (const phase of ['Down', 'Move', 'Up', 'Cancel'])
        canvas.addEventListener(`pointer${phase.toLowerCase()}`, event => onPointer(phase, event));
    for (const kind of ['keyDown', 'keyUp']) addEventListener(kind.toLowerCase(), event => onKey(kind, event));
    for (const gesture of ['contextmenu', 'touchstart', 'gesturestart'])
        canvas.addEventListener(gesture, event => event.preventDefault(), {passive: false});
    addEventListener('devicemotion', onMotion);
    addEventListener('blur', letGo);
    // The browser keeps the Escape that frees the mouse to itself, and the game should pause on it.
    document.addEventListener('pointerlockchange', () => {
        if (document.pointerLockElement || !wantsMouse) return;
        for (const kind of ['keyDown', 'keyUp']) send(kind, keyNumber('Escape'));
    });
}
