"""Reads "zone year month day hour minute" lines and answers each with
"kind offset_before offset_after dst_before dst_after abbreviation_before
abbreviation_after" as Python's zoneinfo reads the system's tz database:
fold 0 for the reading before a clock change and fold 1 for the one after
it; the kind "skipped" when the offset grows across the change (to the
second), "repeated" when it shrinks, else "unique"; offsets in whole minutes,
truncated."""
import datetime
import sys
import zoneinfo

zoneinfo.reset_tzpath(["/usr/share/zoneinfo"])


def minutes(delta):
    seconds = int(delta.total_seconds())
    return -((-seconds) // 60) if seconds < 0 else seconds // 60


out = []
for line in sys.stdin:
    name, year, month, day, hour, minute = line.split()
    zone = zoneinfo.ZoneInfo(name)
    hour = int(hour)
    local = datetime.datetime(int(year), int(month), int(day), 0, int(minute))
    local += datetime.timedelta(hours=hour)
    local = local.replace(tzinfo=zone)
    readings = [local.replace(fold=fold) for fold in (0, 1)]
    before, after = (r.utcoffset() for r in readings)
    kind = "skipped" if before < after else "repeated" if before > after else "unique"
    out.append(" ".join(
        [kind]
        + [str(minutes(r.utcoffset())) for r in readings]
        + ["1" if r.dst() else "0" for r in readings]
        + [r.tzname() for r in readings]))
sys.stdout.write("\n".join(out) + "\n")
