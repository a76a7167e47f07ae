// The latest of a run of changes, taken once they stop: a burst of typing
// is one announcement of what stands typed, a held key one of where it
// ended. Pure but for the timer, which the caller may hand in (a test's
// clock).

// Calls act(latest) once quietMs have passed with no change since the last
// change(latest): { change(value), cancel() }.
export function stillness(quietMs, act, timers = globalThis) {
  let timer = 0;
  let latest;
  return {
    change(value) {
      latest = value;
      timers.clearTimeout(timer);
      timer = timers.setTimeout(() => {
        timer = 0;
        act(latest);
      }, quietMs);
    },
    cancel() {
      timers.clearTimeout(timer);
      timer = 0;
    },
  };
}
