// Sound: the program's tones as square waves through Web Audio, which runs
// only while a tone is due, and every tone kept for the hook.

const sound = {
  audio: null,
  toneEnd: 0,     // when the last tone queued ends, on the audio clock
  quietTimer: 0,
  tones: [],
};

// Every tone so far, as { hz, ms }.
export const tonesPlayed = () => sound.tones.map((t) => ({ ...t }));

// Suspends the audio once the last tone has ended.
function quietLater() {
  const { audio } = sound;
  clearTimeout(sound.quietTimer);
  const left = Math.max(0, (sound.toneEnd - audio.currentTime) * 1000) + 100;
  sound.quietTimer = setTimeout(() => {
    if (audio.currentTime >= sound.toneEnd && audio.state === 'running') audio.suspend();
    else if (audio.state === 'running') quietLater();
  }, left);
}

// Web Audio may start only after a key or click: each one makes sure it
// exists. Returns the audio context, or null where there is none.
export function unlockAudio() {
  if (!sound.audio) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    sound.audio = new Context();
    quietLater();
  }
  return sound.audio;
}

// The audio clock, in seconds.
export const audioNow = () => (sound.audio ? sound.audio.currentTime : 0);

// A tone of hz for ms, from start on the audio clock.
export function play(hz, start, ms) {
  sound.tones.push({ hz, ms });
  const a = unlockAudio();
  if (!a) return;
  const oscillator = a.createOscillator();
  oscillator.type = 'square';
  oscillator.frequency.value = hz;
  const gain = a.createGain();
  gain.gain.value = 0.1;  // a square wave at full scale is harsh
  oscillator.connect(gain).connect(a.destination);
  oscillator.start(start);
  oscillator.stop(start + ms / 1000);
  sound.toneEnd = Math.max(sound.toneEnd, start + ms / 1000);
  if (a.state === 'suspended' && !document.hidden) a.resume();
  quietLater();
}

// The page is hidden: the audio stops.
export function hushAudio() {
  clearTimeout(sound.quietTimer);
  if (sound.audio && sound.audio.state === 'running') sound.audio.suspend();
}

// The page is shown again: tones still due are heard.
export function resumeAudio() {
  const { audio } = sound;
  if (audio && sound.toneEnd > audio.currentTime) {
    audio.resume();
    quietLater();
  }
}
