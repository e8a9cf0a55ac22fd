#!/usr/bin/env node
// Writes holidays.csv, the public holidays of each law the events lists
// follow, 1996..2040, as the npm package date-holidays gives them. Run once,
// by hand, from a scratch directory that has the package installed:
//
//   cd "$(mktemp -d)" && npm install date-holidays &&
//     NODE_PATH=$PWD/node_modules node /path/to/tests/reference/make_holidays.js \
//     /path/to/tests/reference
//
// The tests read only the CSV file. Columns: law, date (YYYY-MM-DD), name.
// Every public holiday is listed, on whatever weekday it falls; days the
// package types "bank", "optional" or "observance" are left out (an Irish
// bank holiday is not a public holiday).
//
// Laws: ENG, WLS, SCT, NIR (the regions of GB), IE, US, NZ (national days
// only), AU-ACT .. AU-WA (each state's or territory's days, which include
// the national ones) and CA. date-holidays has no federal list for Canada:
// CA is composed here in the package's own rule language from the general
// holidays of the Canada Labour Code (s. 166), with the substitutes of
// s. 193(2), taken as the working day that follows, and of the Holidays Act
// (Canada Day on a Sunday is kept on 2 July).
'use strict';

const fs = require('fs');
const path = require('path');
const Holidays = require('date-holidays');

const kFirstYear = 1996;
const kLastYear = 2040;

function canadaFederal() {
  const hd = new Holidays();
  const days = {
    '01-01 and if saturday then next monday if sunday then next monday': 'New Year\'s Day',
    'easter -2': 'Good Friday',
    'monday before 05-25': 'Victoria Day',
    '07-01 and if saturday then next monday if sunday then next monday': 'Canada Day',
    '1st monday in September': 'Labour Day',
    '09-30 since 2021': 'National Day for Truth and Reconciliation',
    '2nd monday in October': 'Thanksgiving',
    '11-11 and if saturday then next monday if sunday then next monday': 'Remembrance Day',
    '12-25 and if saturday then next monday if sunday then next tuesday': 'Christmas Day',
    '12-26 and if saturday then next monday if sunday then next tuesday': 'Boxing Day',
  };
  for (const [rule, name] of Object.entries(days)) {
    if (!hd.setHoliday(rule, {name, type: 'public'})) throw new Error('rule not taken: ' + rule);
  }
  return hd;
}

function laws() {
  const list = [
    ['ENG', new Holidays('GB', 'ENG')],
    ['WLS', new Holidays('GB', 'WLS')],
    ['SCT', new Holidays('GB', 'SCT')],
    ['NIR', new Holidays('GB', 'NIR')],
    ['IE', new Holidays('IE')],
    ['US', new Holidays('US')],
    ['CA', canadaFederal()],
    ['NZ', new Holidays('NZ')],
  ];
  for (const state of ['ACT', 'NSW', 'NT', 'QLD', 'SA', 'TAS', 'VIC', 'WA']) {
    list.push(['AU-' + state, new Holidays('AU', state)]);
  }
  return list;
}

// ASCII names: the package writes typographic apostrophes.
function plainName(name) {
  return name.replace(/[\u2018\u2019]/g, '\'').replace(/[^\x20-\x7e]/g, '?').replace(/,/g, ';');
}

function main() {
  const outDir = process.argv[2] || __dirname;
  const lines = ['law,date,name'];
  for (const [law, hd] of laws()) {
    for (let year = kFirstYear; year <= kLastYear; ++year) {
      for (const h of hd.getHolidays(year)) {
        if (h.type !== 'public') continue;
        lines.push(`${law},${h.date.slice(0, 10)},${plainName(h.name)}`);
      }
    }
  }
  fs.writeFileSync(path.join(outDir, 'holidays.csv'), lines.join('\n') + '\n');
}

main();
