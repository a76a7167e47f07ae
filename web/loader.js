// The program's loader (orbitry.js in the site): what the program's wasm
// needs around it in the page, and no more. `createOrbitry(config)` makes
// the instance, fills `config` with what the page reads (HEAPU8, HEAP32,
// UTF8ToString, stringToUTF8 and the program's own _orbitry_* functions),
// calls config.onRuntimeInitialized and then runs the program's main; its
// promise settles with config once the program has begun.
//
// The wasm is emscripten's link of the program. What it imports, and the
// names its exports go by, come from that link: web/tools/loader.mjs writes
// them in below (IMPORTS, LINK; for the single file the wasm itself, WASM)
// and refuses a program that imports anything this file does not provide. The functions the program's C++ writes in JavaScript (EM_JS,
// devices/web/emscripten_host.cpp: page_show, page_wait, ...) are copied
// in from the same link at BRIDGE; they see Module, HEAPU8, HEAP32,
// UTF8ToString and Asyncify here as they would in emscripten's own loader.
//
// Two pieces of emscripten's runtime ABI live here, as its loader has them:
// - C++ exceptions, thrown as JavaScript exceptions (the thrown object's
//   address), with a 16-byte header in front of each exception (reference
//   count, type, destructor, caught, rethrown) and calls that may throw
//   made through invoke_<signature>, which catches and tells the wasm by
//   setThrew;
// - ASYNCIFY: where the program waits (page_wait, page_sleep) its stack
//   unwinds into a buffer and the page's event loop goes on; when the page
//   wakes it, main is called again and the stack rewinds to where it was.
var createOrbitry = (() => {
  const LINK = /* LINK */ null;
  const WASM = /* WASM */ null;
  const ASYNC_STACK = 16384;
  const NORMAL = 0;
  const UNWINDING = 1;
  const REWINDING = 2;

  return function createOrbitry(Module = {}) {
    const ex = {};  // the instance's exports, by the names emscripten gives them
    let memory;
    let table;
    let HEAP8;
    let HEAPU8;
    let HEAP32;
    const decoder = new TextDecoder();
    const encoder = new TextEncoder();

    function views() {
      const b = memory.buffer;
      HEAP8 = new Int8Array(b);
      HEAPU8 = Module.HEAPU8 = new Uint8Array(b);
      HEAP32 = Module.HEAP32 = new Int32Array(b);
    }

    function UTF8ToString(at, most = Infinity) {
      if (!at) return '';
      let end = at;
      while (end - at < most && HEAPU8[end]) end++;
      return decoder.decode(HEAPU8.subarray(at, end));
    }
    // Writes text and its NUL in at most `room` bytes, whole characters
    // only; returns the bytes written before the NUL.
    function stringToUTF8(text, at, room) {
      if (!(room > 0)) return 0;
      const { written } = encoder.encodeInto(text, HEAPU8.subarray(at, at + room - 1));
      HEAPU8[at + written] = 0;
      return written;
    }

    // --- C++ exceptions ------------------------------------------------------------------

    let tempRet0 = 0;
    let thrownLast = 0;
    const caught = [];  // the catch records of the catches under way, innermost last
    // An exception's header, in front of the thrown object.
    const header = (thrown) => thrown - 16;
    const typeOf = (thrown) => HEAP32[(header(thrown) + 4) >> 2];
    // A catch record: the thrown object's address and the address the
    // handler sees (adjusted to the base class it catches).
    function catchRecord(thrown) {
      const record = ex._malloc(8);
      HEAP32[record >> 2] = thrown;
      HEAP32[(record + 4) >> 2] = thrown;
      return record;
    }
    function matchingCatch(...types) {
      const thrown = thrownLast;
      if (!thrown) {
        tempRet0 = 0;
        return 0;
      }
      const thrownType = typeOf(thrown);
      const record = catchRecord(thrown);
      if (!thrownType) {
        tempRet0 = 0;
        return record;
      }
      for (const type of types) {
        if (type === 0 || type === thrownType) break;
        if (ex.___cxa_can_catch(type, thrownType, record + 4)) {
          tempRet0 = type;
          return record;
        }
      }
      tempRet0 = thrownType;
      return record;
    }
    function release(thrown) {
      const at = header(thrown);
      const count = HEAP32[at >> 2];
      HEAP32[at >> 2] = count - 1;
      if (count !== 1 || HEAP8[at + 13]) return;
      const destructor = HEAP32[(at + 8) >> 2];
      if (destructor) callIndirect('ii', destructor, thrown);
      ex._free(at);
    }
    // The function at index of the wasm's table: through its
    // dynCall_<signature> where it has one (a program that waits), else
    // straight from the table.
    function callIndirect(signature, index, ...args) {
      const dynCall = ex[`dynCall_${signature}`];
      return dynCall ? dynCall(index, ...args) : table.get(index)(...args);
    }
    // A call that may throw: a C++ exception comes back to the wasm as a flag.
    const invoker = (signature) => (index, ...args) => {
      const stack = ex.stackSave();
      try {
        return callIndirect(signature, index, ...args);
      } catch (e) {
        ex.stackRestore(stack);
        if (e !== e + 0) throw e;
        ex._setThrew(1, 0);
      }
    };

    // --- waiting (ASYNCIFY) ---------------------------------------------------------------

    const calls = [];  // the exports under way, outermost first
    const Asyncify = {
      state: NORMAL,
      data: 0,
      value: 0,
      bottom: null,
      // The program's wait: startAsync(wake) asks the page to call wake
      // when the wait is over. Called again as the stack rewinds, it ends
      // the rewind and gives the program wake's value.
      handleSleep(startAsync) {
        if (Asyncify.state === NORMAL) {
          let woken = false;
          let unwound = false;
          startAsync((value) => {
            Asyncify.value = value || 0;
            woken = true;
            if (!unwound) return;  // woken at once: no need to unwind
            Asyncify.state = REWINDING;
            ex._asyncify_start_rewind(Asyncify.data);
            Asyncify.bottom();
          });
          unwound = true;
          if (!woken) {
            Asyncify.state = UNWINDING;
            Asyncify.bottom = calls[0];
            const data = Asyncify.data = ex._malloc(12 + ASYNC_STACK);
            HEAP32[data >> 2] = data + 12;
            HEAP32[(data + 4) >> 2] = data + 12 + ASYNC_STACK;
            ex._asyncify_start_unwind(data);
          }
        } else if (Asyncify.state === REWINDING) {
          Asyncify.state = NORMAL;
          ex._asyncify_stop_rewind();
          ex._free(Asyncify.data);
          Asyncify.data = 0;
        }
        return Asyncify.value;
      },
    };
    // Each call into the wasm, so that the stack's unwinding stops once it
    // has returned from the outermost.
    function instrumented(f) {
      const call = (...args) => {
        calls.push(call);
        try {
          return f(...args);
        } finally {
          calls.pop();
          if (Asyncify.data && Asyncify.state === UNWINDING && calls.length === 0) {
            Asyncify.state = NORMAL;
            ex._asyncify_stop_unwind();
          }
        }
      };
      return call;
    }

    // --- what the wasm imports ------------------------------------------------------------

    const printed = { 1: [], 2: [] };
    const ___cxa_allocate_exception = (size) => ex._malloc(size + 16) + 16;
    function ___cxa_throw(thrown, type, destructor) {
      const at = header(thrown);
      HEAP32[at >> 2] = 0;
      HEAP32[(at + 4) >> 2] = type;
      HEAP32[(at + 8) >> 2] = destructor;
      HEAP8[at + 12] = 0;
      HEAP8[at + 13] = 0;
      thrownLast = thrown;
      throw thrown;
    }
    function ___cxa_begin_catch(record) {
      const thrown = HEAP32[record >> 2];
      const at = header(thrown);
      HEAP8[at + 12] = 1;
      HEAP8[at + 13] = 0;
      caught.push(record);
      HEAP32[at >> 2]++;
      if (ex.___cxa_is_pointer_type(typeOf(thrown))) return HEAP32[thrown >> 2];
      return HEAP32[(record + 4) >> 2] || thrown;
    }
    function ___cxa_end_catch() {
      ex._setThrew(0, 0);
      const record = caught.pop();
      release(HEAP32[record >> 2]);
      ex._free(record);
      thrownLast = 0;
    }
    function ___cxa_rethrow() {
      const record = caught.pop();
      if (!record) throw new WebAssembly.RuntimeError('Aborted(no exception to throw)');
      const thrown = HEAP32[record >> 2];
      const at = header(thrown);
      if (!HEAP8[at + 13]) {
        caught.push(record);
        HEAP8[at + 13] = 1;
        HEAP8[at + 12] = 0;
      } else {
        ex._free(record);
      }
      thrownLast = thrown;
      throw thrown;
    }
    function ___resumeException(record) {
      const thrown = HEAP32[record >> 2];
      if (!thrownLast) thrownLast = thrown;
      ex._free(record);
      throw thrown;
    }
    const ___cxa_free_exception = (thrown) => ex._free(header(thrown));
    const _llvm_eh_typeid_for = (type) => type;
    const _getTempRet0 = () => tempRet0;
    function _abort() {
      throw new WebAssembly.RuntimeError('Aborted()');
    }
    const _emscripten_get_now = () => performance.now();
    // The heap grows by a fifth or to what is asked, whichever is more,
    // in 64 KiB pages, up to 2 GiB.
    function _emscripten_resize_heap(asked) {
      asked >>>= 0;
      const most = 2 ** 31;
      if (asked > most) return 0;
      const size = Math.min(most, Math.ceil(Math.max(asked, HEAPU8.length * 1.2) / 65536) * 65536);
      try {
        memory.grow((size - memory.buffer.byteLength) / 65536);
      } catch {
        return 0;
      }
      views();
      return 1;
    }
    // Standard output and error, a line at a time, to config.print and
    // config.printErr (or the console).
    function _fd_write(fd, iov, count, written) {
      let total = 0;
      for (let i = 0; i < count; i++) {
        const at = HEAP32[(iov + 8 * i) >> 2];
        const length = HEAP32[(iov + 8 * i + 4) >> 2];
        for (const byte of HEAPU8.subarray(at, at + length)) {
          const line = printed[fd === 1 ? 1 : 2];
          if (byte !== 10) {
            line.push(byte);
            continue;
          }
          const text = decoder.decode(new Uint8Array(line.splice(0)));
          if (fd === 1) (Module.print || console.log)(text);
          else (Module.printErr || console.warn)(text);
        }
        total += length;
      }
      HEAP32[written >> 2] = total;
      return 0;
    }
    const _fd_close = () => 0;
    const _fd_seek = () => 70;  // ESPIPE: the program's output is no file

    // /* BRIDGE */

    // What the wasm imports, under its short names (invoke_<signature>
    // as invoker('<signature>'), every ___cxa_find_matching_catch_<n> as
    // matchingCatch), written in from the link.
    const imports = () => ({ [LINK.module]: /* IMPORTS */ null });

    function started(instance) {
      const raw = instance.exports;
      for (const [name, key] of Object.entries(LINK.exports)) {
        const f = raw[key];
        ex[name] = name.startsWith('_asyncify_') ? f : instrumented(f);
        if (name.startsWith('_orbitry_')) Module[name] = ex[name];
      }
      memory = raw[LINK.memory];
      table = raw[LINK.table];
      views();
      Module.UTF8ToString = UTF8ToString;
      Module.stringToUTF8 = stringToUTF8;
      raw[LINK.ctors]();
      if (Module.onRuntimeInitialized) Module.onRuntimeInitialized();
      // main(1, {"./this.program", NULL}), on the stack.
      const name = encoder.encode('./this.program\0');
      const text = ex.stackAlloc(name.length);
      HEAPU8.set(name, text);
      const argv = ex.stackAlloc(8);
      HEAP32[argv >> 2] = text;
      HEAP32[(argv >> 2) + 1] = 0;
      ex._main(1, argv);
      return Module;
    }

    return new Promise((resolve, reject) => {
      const given = imports();
      const receive = (instance) => {
        try {
          resolve(started(instance));
        } catch (e) {
          reject(e);
          throw e;
        }
      };
      if (Module.instantiateWasm) {
        Module.instantiateWasm(given, receive);
      } else if (WASM) {
        const bytes = Uint8Array.from(atob(WASM), (c) => c.charCodeAt(0));
        WebAssembly.instantiate(bytes, given).then((result) => receive(result.instance), reject);
      } else {
        reject(new Error('no program given: config.instantiateWasm is missing'));
      }
    });
  };
})();
