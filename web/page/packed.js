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

// The program's wasm asked for: where the copy is taken, orbitry.wasm.gz
// and orbitry.wasm's length (a HEAD request); else orbitry.wasm itself. The
// page's first script asks (early.js), so that the wasm comes while the
// page's own script is still on its way; the page's script takes the
// answers. A request that fails is told when its answer is taken, not
// before.
export function askForProgram() {
  const ask = (file, method = 'GET') => {
    const answer = fetch(file, { method, credentials: 'same-origin' });
    answer.catch(() => {});
    return answer;
  };
  return fromPackedCopy() ? { packed: true, copy: ask('orbitry.wasm.gz'), length: ask('orbitry.wasm', 'HEAD') }
    : { packed: false, whole: ask('orbitry.wasm') };
}

// The program from orbitry.wasm.gz, compiled as it is inflated; taken only
// once the host shows orbitry.wasm there at the very length inflated (the
// same build's, whole). Rejects otherwise, and the caller fetches the wasm
// itself, which tells each way of failing as it is.
export function instantiatePacked(imports, asked) {
  const expected = asked.length.then((r) => (r.ok ? Number(r.headers.get('Content-Length')) : -1), () => -1);
  let length = 0;
  const counted = new TransformStream({
    transform(chunk, out) {
      length += chunk.byteLength;
      out.enqueue(chunk);
    },
  });
  return asked.copy.then((response) => {
    if (!response.ok) throw new Error(String(response.status));
    const body = response.body.pipeThrough(new DecompressionStream('gzip')).pipeThrough(counted);
    return WebAssembly.instantiateStreaming(new Response(body, { headers: { 'Content-Type': 'application/wasm' } }), imports);
  }).then((result) => expected.then((bytes) => {
    if (bytes !== length) throw new Error('orbitry.wasm.gz is not orbitry.wasm');
    return result;
  }));
}
