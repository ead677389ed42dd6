/** Fetches the files side by side, as byte arrays. `onProgress` is told the share that has arrived. */
export async function download(names, onProgress) {
    const responses = await Promise.all(names.map(name => fetch(name, {cache: 'no-cache'})));
    const failed = responses.find(response => !response.ok);
    if (failed) throw new Error(`${failed.url}: ${failed.status}`);

    // A server that compresses states a smaller length, or none: the bar may then fill early.
    const total = responses.reduce((sum, response) => sum + (Number(response.headers.get('Content-Length')) || 4e6), 0);
    let arrived = 0;
    return Promise.all(responses.map(async response => {
        const reader = response.body.getReader();
        const chunks = [];
        for (let step = await reader.read(); !step.done; step = await reader.read()) {
            chunks.push(step.value);
            arrived += step.value.length;
            onProgress(Math.min(arrived / total, 1));
        }
        return new Uint8Array(await new Blob(chunks).arrayBuffer());
    }));
}
