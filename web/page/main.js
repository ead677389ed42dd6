// Loads the game, starts it on a tap, and gives it a frame whenever the browser draws one.
import {download} from './download.js';
import {captureMouse, letGo, listen, nextEvent} from './input.js';
import {canvas, fillScreen, hasWebGl2, isHidden, measure} from './screen.js';

const [cover, progress, message] = ['cover', 'progress', 'message'].map(id => document.getElementById(id));
const tap = matchMedia('(pointer: coarse)').matches ? 'Tap' : 'Click';

let game = null;
let stopped = false;
const page = {nextEvent, measure, captureMouse, isHidden: () => stopped || isHidden(), seconds: 0};

/** Covers the game with a message. A tap then calls `onTap`, once. */
function say(text, onTap = null) {
    message.textContent = text;
    progress.hidden = true;
    cover.hidden = false;
    cover.classList.toggle('waits', Boolean(onTap));
    cover.onclick = onTap && (() => {
        cover.onclick = null;
        onTap();
    });
}

function stop(text) {
    if (stopped) return;
    stopped = true;
    say(`${text} ${tap} to start again.`, () => location.reload());
    try {
        game?._runFrame();  // it finds itself hidden, and falls silent
    } catch (fault) {
    }
    captureMouse(false);
}

function guarded(work) {
    try {
        work();
    } catch (fault) {
        console.error('The game stopped:', fault);
        stop('Something went wrong, and the game had to stop.');
    }
}

function frame(milliseconds) {
    if (stopped) return;
    page.seconds = milliseconds / 1000;
    guarded(() => game._runFrame() || stop('Thank you for playing.'));
    requestAnimationFrame(frame);
}

/** It runs inside the tap, since only a tap lets a page make sound and fill the screen. */
function start() {
    fillScreen();
    listen();
    canvas.addEventListener('webglcontextlost', () => stop('The browser took the graphics away from the game.'));
    document.addEventListener('visibilitychange', () => {
        if (!document.hidden || stopped) return;
        letGo();
        guarded(() => game._runFrame());  // no frame comes while it is hidden, so this one has to silence it
    });
    cover.hidden = true;
    guarded(() => game._startGame(crypto.getRandomValues(new Uint32Array(1))[0]));
    requestAnimationFrame(frame);
}

async function load() {
    if (!window.WebAssembly || !hasWebGl2())
        return say('The game needs WebGL2 and WebAssembly, and this browser does not offer both. Try another browser.');
    try {
        const [wasmBinary, pack] = await download(['morvid.wasm', 'morvid.pack'], share => progress.value = share);
        game = await createMorvid({wasmBinary, page, printErr: console.warn});
        game.FS.createDataFile('/', 'morvid.pack', pack, true, false, true);
    } catch (fault) {
        console.warn(fault);
        return stop('The game could not be downloaded.');
    }
    window.morvid = {
        inspect: name => JSON.parse(game.ccall('inspectObject', 'string', ['string'], [name])),
        memoryBytes: () => game.HEAPU8.length,
    };
    say(`${tap} to start. Play with the sound on.`, start);
}

load();
