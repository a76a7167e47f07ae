// The program's description of the screen it shows (the windows open, the
// active one, what has the focus, row 25's message, what was just heard), as
// it hands it over with the frames it describes: the latest, and everything
// heard since a listener last took it.

const NONE = Object.freeze({ windows: [], active: null, focus: { kind: 'none' }, status: '', heard: [] });

const state = { latest: NONE, heard: [] };

// The description last handed over.
export const description = () => state.latest;

// Takes the description's JSON text; returns it parsed.
export function describedAs(json) {
  state.latest = JSON.parse(json);
  state.heard.push(...state.latest.heard);
  return state.latest;
}

// Everything heard since the last call, in order.
export function takeHeard() {
  return state.heard.splice(0);
}
