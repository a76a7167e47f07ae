// A key held down on the touch key bar repeats as a keyboard's would: the
// arrows, the page keys and Backspace, after 400 ms and then every 60 ms.
// The timers are given (setTimeout and clearTimeout, or a test's).
export const REPEAT_DELAY = 400;
export const REPEAT_EVERY = 60;

// Whether a key of that name repeats while held.
export const repeats = (name) => /^(Arrow|Page|Backspace)/.test(name);

// A key repeater: hold(name, press) presses once and, for a key that
// repeats, again and again until release().
const windowTimers = { setTimeout: (fn, ms) => setTimeout(fn, ms), clearTimeout: (t) => clearTimeout(t) };
export function keyRepeater(timers = windowTimers) {
  let timer = 0;
  const release = () => {
    timers.clearTimeout(timer);
    timer = 0;
  };
  const hold = (name, press) => {
    release();
    press();
    if (!repeats(name)) return;
    const repeatIn = (delay) => {
      timer = timers.setTimeout(() => {
        press();
        repeatIn(REPEAT_EVERY);
      }, delay);
    };
    repeatIn(REPEAT_DELAY);
  };
  return { hold, release };
}
