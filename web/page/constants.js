// The values the page shares with the program (the screen's size, the widest
// cell). A stand-in until the build prints them from the program's headers.
export const COLS = 80;
export const ROWS = 25;
export const MAX_CELL = 48;
