// What the program's tones mean to a listener: a run of 1000, 1500 and 500 Hz
// is its error sound. Pure: tones in, meanings out.

// A watcher of tones: heard(hz) returns 'Error.' when hz ends the error
// sound, else null.
export function toneWatcher() {
  let run = [];
  return {
    heard(hz) {
      run = [...run.slice(-2), hz];
      if (run.join() !== '1000,1500,500') return null;
      run = [];
      return 'Error.';
    },
  };
}
