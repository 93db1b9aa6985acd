"""gearcap.dask.study: a study split into slices that the workers of a dask.distributed cluster run.

Dask does the distribution: a LocalCluster on this machine, or whatever cluster the Client points at
(SSH, a batch scheduler through dask-jobqueue). Each worker needs the same gearcap installed.
"""

import pandas

from . import _study

# Parts per thread of the cluster: enough for the fast workers to take over the work of slow ones.
_PARTS_PER_THREAD = 4


def study(pair, vary, require=None, client=None, parts=None, resume=False):
    """The DataFrame of gearcap.study(pair, vary, require), its rows in variant order, computed as
    `parts` slices (default: four for each thread of the cluster) on the workers of `client`
    (default: the Client of this session). Each slice runs on one thread of its worker, as many
    slices at once as the worker has threads."""
    import distributed

    client = client if client is not None else distributed.get_client()
    if parts is None:
        threads = sum(worker["nthreads"] for worker in client.scheduler_info()["workers"].values())
        parts = max(1, _PARTS_PER_THREAD * threads)
    # The pair and the values go to the workers once, not with every part. Under a key of their own
    # (hash=False): a content key would be shared with an earlier study's data, which the scheduler may
    # be releasing just then and would cancel under this study.
    shared = client.scatter((pair, vary, require), broadcast=True, hash=False)
    futures = client.map(_part, range(1, parts + 1), shared=shared, parts=parts, resume=resume, pure=False)
    frames = client.gather(futures)
    return _joined(frames)


def _part(part, shared, parts, resume):
    pair, vary, require = shared
    return _study.study(pair, vary, require, jobs=1, slice=(part, parts), resume=resume)


def _joined(frames):
    """The parts one after the other, as one table: the messages of all parts one category."""
    messages = pandas.api.types.union_categoricals([frame["message"] for frame in frames])
    frame = pandas.concat(frames, ignore_index=True)
    frame["message"] = messages
    return frame
