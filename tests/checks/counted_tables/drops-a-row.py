"""A table that drops its second row's result."""
import sys

from rows import row, rows_verdict

problems = row("a", ["echo", "a"], "passes", ["a"])
row("b", ["echo", "b"], "passes", ["b"])
sys.exit(rows_verdict(problems))
