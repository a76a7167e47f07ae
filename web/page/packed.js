// The program's wasm as its gzip copy (orbitry.wasm.gz, beside it in the
// site), inflated here as it compiles: from a host that compresses nothing,
// a third of the bytes of orbitry.wasm as it is.

// Whether to take the copy: where the host sent this page as it is (it
// compresses nothing), and so would send the wasm at three times those
// bytes. Not where the worker serves the page (its cache holds the wasm
// itself) or the browser cannot inflate.
export function fromPackedCopy() {
  if (typeof DecompressionStream !== 'function' || !WebAssembly.instantiateStreaming) return false;
  if (navigator.serviceWorker?.controller) return false;
  const [visit] = performance.getEntriesByType('navigation');
  return Boolean(visit) && visit.decodedBodySize > 0 && visit.encodedBodySize >= visit.decodedBodySize;
}

// The program from orbitry.wasm.gz, compiled as it is inflated; taken only
// once the host shows orbitry.wasm there at the very length inflated (the
// same build's, whole). Rejects otherwise, and the caller fetches the wasm
// itself, which tells each way of failing as it is.
export function instantiatePacked(imports) {
  const expected = fetch('orbitry.wasm', { method: 'HEAD', credentials: 'same-origin' })
    .then((r) => (r.ok ? Number(r.headers.get('Content-Length')) : -1), () => -1);
  let length = 0;
  const counted = new TransformStream({
    transform(chunk, out) {
      length += chunk.byteLength;
      out.enqueue(chunk);
    },
  });
  return fetch('orbitry.wasm.gz', { credentials: 'same-origin' }).then((response) => {
    if (!response.ok) throw new Error(String(response.status));
    const body = response.body.pipeThrough(new DecompressionStream('gzip')).pipeThrough(counted);
    return WebAssembly.instantiateStreaming(new Response(body, { headers: { 'Content-Type': 'application/wasm' } }), imports);
  }).then((result) => expected.then((bytes) => {
    if (bytes !== length) throw new Error('orbitry.wasm.gz is not orbitry.wasm');
    return result;
  }));
}
