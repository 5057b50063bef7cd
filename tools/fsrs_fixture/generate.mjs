// Writes tests/review/fsrs_reference.tsv: random review sequences scheduled by the reference
// implementation of FSRS-6 (npm ts-fsrs 5.4.2), which the game's scheduler must reproduce.
//
// Regenerate (Node 20 or later; node_modules stays out of the repository):
//   cd tools/fsrs_fixture && npm ci && node generate.mjs
// The generator is seeded, so the same version of ts-fsrs writes the same file.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { createEmptyCard, fsrs, generatorParameters } from "ts-fsrs";

const Output = fileURLToPath(new URL("../../tests/review/fsrs_reference.tsv", import.meta.url));
const Day = 24 * 60 * 60 * 1000;
const SequenceCount = 300;

const scheduler = fsrs(generatorParameters({ enable_fuzz: false, enable_short_term: false, request_retention: 0.9 }));

// mulberry32: a small seeded generator, so that the fixture is reproducible.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = generator(20261213);
const between = (low, high) => low + Math.floor(random() * (high - low + 1));

function pickGrade(weights) {
  let roll = random() * weights.reduce((a, b) => a + b, 0);
  for (let grade = 1; grade <= 4; ++grade) {
    roll -= weights[grade - 1];
    if (roll < 0) return grade;
  }
  return 4;
}

// The next review after one at `last` that set `due`: the same calendar day, early, on the due
// day, late, years late, or to the millisecond on time.
function nextReviewTime(last, due) {
  const roll = random();
  const interval = due - last;
  if (roll < 0.15) {
    const endOfDay = (Math.floor(last / Day) + 1) * Day - 1;
    return between(last, endOfDay);
  }
  if (roll < 0.3) return between(last, due);
  if (roll < 0.65) return between(due - Day / 2, due + Day / 2);
  if (roll < 0.85) return between(due, due + 3 * interval);
  if (roll < 0.9) return between(due, due + 3650 * Day);
  return due;
}

// Each kind of sequence: how many reviews, the grades' weights, whether every review falls
// exactly on its due time (which reaches the longest intervals soonest), and how many of every 20
// sequences are of this kind.
const kinds = [
  { reviews: [1, 12], weights: [15, 15, 50, 20], onTime: false, share: 9 },
  { reviews: [1, 12], weights: [25, 25, 25, 25], onTime: false, share: 9 },
  { reviews: [20, 30], weights: [0, 0, 1, 3], onTime: true, share: 1 },
  { reviews: [5, 10], weights: [1, 0, 0, 0], onTime: false, share: 1 },
];
const kindOf = kinds.flatMap((kind) => Array(kind.share).fill(kind));

function sequence(card, start, grades, nextTime) {
  let state = createEmptyCard(new Date(start));
  let time = start;
  const lines = [];
  grades.forEach((grade, i) => {
    if (i > 0) time = nextTime(state.last_review.getTime(), state.due.getTime());
    const { card: next, log } = scheduler.next(state, new Date(time), grade);
    lines.push(
      [card, new Date(time).toISOString(), grade, next.due.toISOString(), next.stability, next.difficulty,
       next.scheduled_days, log.elapsed_days, next.state, next.reps, next.lapses].join("\t"),
    );
    state = next;
  });
  return lines;
}

const lines = [
  "# Review sequences scheduled by npm ts-fsrs 5.4.2 with",
  "# generatorParameters({ enable_fuzz: false, enable_short_term: false, request_retention: 0.9 }).",
  "# Written by tools/fsrs_fixture/generate.mjs; regenerate with: cd tools/fsrs_fixture && npm ci && node generate.mjs",
  "# card\treview time\tgrade\tdue\tstability\tdifficulty\tscheduled days\telapsed days\tstate\treps\tlapses",
];
const exampleStart = Date.UTC(2026, 0, 5, 9, 30);
lines.push(...sequence("example", exampleStart, [3, 3, 1, 3, 4], (last, due) => due));
for (let i = 0; i < SequenceCount; ++i) {
  const kind = kindOf[i % kindOf.length];
  const start = between(Date.UTC(2015, 0, 1), Date.UTC(2035, 0, 1));
  const grades = Array.from({ length: between(...kind.reviews) }, () => pickGrade(kind.weights));
  const nextTime = kind.onTime ? (last, due) => due : nextReviewTime;
  lines.push(...sequence(`card${String(i).padStart(3, "0")}`, start, grades, nextTime));
}
writeFileSync(Output, lines.join("\n") + "\n");
console.log(`wrote ${lines.length - 4} reviews to ${Output}`);
