// The page through Lighthouse, as the web's public audit scores it:
// accessibility, best practices and SEO at 100, on a phone (its mobile
// emulation) and on a desktop.  Lighthouse starts its own Chromium.
'use strict';
const { SITE, fail, step, scenario, lighthouse } = require('./lib');

const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

// Each category below 100, with the audits that cost it points.
function shortfalls(report) {
  const lines = [];
  for (const name of CATEGORIES) {
    const c = report.categories[name];
    if (c.score === 1) continue;
    const failed = c.auditRefs.filter((a) => a.weight > 0 && report.audits[a.id].score !== null && report.audits[a.id].score < 1)
      .map((a) => `${a.id} (${report.audits[a.id].title})`);
    lines.push(`${name} ${Math.round(c.score * 100)}: ${failed.join(', ')}`);
  }
  return lines;
}

scenario(async (browser, serve) => {
  const url = await serve(SITE);
  const found = [];
  for (const [what, desktop] of [['mobile', false], ['desktop', true]]) {
    step(`Lighthouse, ${what}`);
    const report = await lighthouse(url, CATEGORIES, { desktop });
    if (report.runtimeError) fail(`${what}: ${report.runtimeError.message}`);
    shortfalls(report).forEach((l) => found.push(`${what}: ${l}`));
  }
  if (found.length) fail(found.join('\n'));
  console.log('lighthouse: 100 in each, mobile and desktop');
});
